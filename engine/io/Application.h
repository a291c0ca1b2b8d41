#pragma once
#include "engine/io/PlatformKind.h"

#include <optional>

namespace kestrune::engine {

// Process-level requests and facts. Memory clean-up only counts the calls: there is no
// collector to run, and the counts let tests check how often the game asks.
class Application {
public:
    void requestQuit() { quitRequested_ = true; }
    bool quitRequested() const { return quitRequested_; }

    void collectGarbage() { ++garbageCollections_; }
    void unloadUnusedAssets() { ++assetUnloads_; }
    int garbageCollections() const { return garbageCollections_; }
    int assetUnloads() const { return assetUnloads_; }
    void resetCounters();

    // Desktop on Linux, Windows and macOS builds, Mobile on Android and iOS builds, unless overridden.
    PlatformKind platformKind() const;
    static PlatformKind buildPlatformKind();
    // For tests and touch play on a desktop; nullopt returns to the build's kind.
    void setPlatformKindOverride(std::optional<PlatformKind> kind) { platformOverride_ = kind; }

private:
    bool quitRequested_ = false;
    int garbageCollections_ = 0;
    int assetUnloads_ = 0;
    std::optional<PlatformKind> platformOverride_;
};

} // namespace kestrune::engine
