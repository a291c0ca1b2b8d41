#!/usr/bin/env bash
# Builds and runs the game: the demo world in a window, or headless where there is no display.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-deps.sh
cmake --preset default >/dev/null
cmake --build --preset default -j"$(nproc)" --target kestrune kestrune-run
exec ./build/kestrune "$@"
