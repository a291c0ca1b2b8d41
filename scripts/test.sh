#!/usr/bin/env bash
# Builds Kestrune and runs every test. Usage: scripts/test.sh [preset]   (default, ci or asan)
set -euo pipefail
cd "$(dirname "$0")/.."
preset="${1:-default}"
scripts/install-deps.sh
cmake --preset "$preset" >/dev/null
cmake --build --preset "$preset" -j"$(nproc)"
ctest --preset "$preset" -j"$(nproc)"
