/*
 * Resets the clean-up counts and reports the platform kind, fixed by the preprocessor unless an
 * override is set.
 */
#include "engine/io/Application.h"

#if defined(__APPLE__)
#include <TargetConditionals.h>
#endif

namespace kestrune::engine {

void Application::resetCounters() {
    garbageCollections_ = 0;
    assetUnloads_ = 0;
}

PlatformKind Application::buildPlatformKind() {
#if defined(__ANDROID__)
    // Android compilers also define __linux__, so this test must come before the desktop one.
    return PlatformKind::Mobile;
#elif defined(__APPLE__) && TARGET_OS_IPHONE
    return PlatformKind::Mobile;
#elif defined(__linux__) || defined(_WIN32) || defined(__APPLE__)
    return PlatformKind::Desktop;
#else
    return PlatformKind::Other;
#endif
}

PlatformKind Application::platformKind() const { return platformOverride_.value_or(buildPlatformKind()); }

} // namespace kestrune::engine
