/*
 * Checks the limits of Display's settings: the scaling factor is held between 0.1 and 4, NaN is
 * refused, and a frame rate of 0 reads back as -1, meaning unlimited.
 */
#include "engine/io/Display.h"

#include "engine/core/Log.h"

#include <gtest/gtest.h>

#include <limits>

using kestrune::engine::Display;
using kestrune::engine::LogCapture;

TEST(Display, ScalingFactorIsClampedToASaneRange) {
    struct Case {
        float in;
        float out;
    };
    // Both bounds are accepted as they are. 0.05 rises to 0.1 and 9 drops to 4, and the infinities
    // end at the bounds too.
    const Case cases[] = {
        {0.9f, 0.9f}, {1.0f, 1.0f}, {0.1f, 0.1f}, {4.0f, 4.0f}, {0.05f, 0.1f}, {0.0f, 0.1f}, {-2.0f, 0.1f},
        {9.0f, 4.0f}, {std::numeric_limits<float>::infinity(), 4.0f}, {-std::numeric_limits<float>::infinity(), 0.1f},
    };
    for (const auto& c : cases) {
        Display display;
        display.setScalingFactor(c.in);
        EXPECT_FLOAT_EQ(display.scalingFactor(), c.out) << c.in;
    }
}

TEST(Display, NanScalingIsIgnoredWithAWarning) {
    Display display;
    display.setScalingFactor(0.9f);
    // Capture starts after the valid call, so the single entry has to come from the NaN.
    LogCapture log;
    display.setScalingFactor(std::numeric_limits<float>::quiet_NaN());
    EXPECT_FLOAT_EQ(display.scalingFactor(), 0.9f);
    EXPECT_EQ(log.entries().size(), 1u);
}

TEST(Display, FrameRateDefaultsToUnlimitedAndNonPositiveMeansUnlimited) {
    Display display;
    EXPECT_FLOAT_EQ(display.scalingFactor(), 1.0f);
    EXPECT_EQ(display.targetFrameRate(), -1);
    // Setting 60 first shows that the later -1 comes from the 0, not from the default.
    display.setTargetFrameRate(60);
    EXPECT_EQ(display.targetFrameRate(), 60);
    display.setTargetFrameRate(0);
    EXPECT_EQ(display.targetFrameRate(), -1);
}
