/*
 * Checks the platform kind and its override, and the clean-up counters and quit flag that an
 * Application keeps for itself.
 */
#include "engine/io/Application.h"

#include <gtest/gtest.h>

using kestrune::engine::Application;
using kestrune::engine::PlatformKind;

TEST(Application, LinuxBuildIsDesktopUnlessOverridden) {
    Application app;
#if defined(__linux__) && !defined(__ANDROID__)
    // Android builds define __linux__ too, so the condition has to rule them out.
    EXPECT_EQ(app.platformKind(), PlatformKind::Desktop);
#endif
    app.setPlatformKindOverride(PlatformKind::Mobile);
    EXPECT_EQ(app.platformKind(), PlatformKind::Mobile);
    // nullopt removes the override, and the kind falls back to that of the build.
    app.setPlatformKindOverride(std::nullopt);
    EXPECT_EQ(app.platformKind(), Application::buildPlatformKind());
}

TEST(Application, CleanUpCallsAreCountedPerInstanceAndResettable) {
    Application app;
    for (int i = 0; i < 5; ++i) app.collectGarbage();
    app.unloadUnusedAssets();
    EXPECT_EQ(app.garbageCollections(), 5);
    EXPECT_EQ(app.assetUnloads(), 1);
    // A new instance reads 0 while app stands at 5, so the count is not shared.
    EXPECT_EQ(Application().garbageCollections(), 0);
    app.resetCounters();
    EXPECT_EQ(app.garbageCollections(), 0);
    EXPECT_EQ(app.assetUnloads(), 0);

    EXPECT_FALSE(app.quitRequested());
    app.requestQuit();
    EXPECT_TRUE(app.quitRequested());
}
