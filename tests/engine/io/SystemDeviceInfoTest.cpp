/*
 * Feeds SystemDeviceInfo small memory tables in place of the system's own and checks the megabytes
 * it reports. FixedDeviceInfo is then read through the DeviceInfo interface that stands for either
 * source.
 */
#include "engine/io/SystemDeviceInfo.h"

#include "engine/io/FixedDeviceInfo.h"
#include "support/TempFolder.h"

#include <gtest/gtest.h>

using kestrune::engine::DeviceInfo;
using kestrune::engine::FixedDeviceInfo;
using kestrune::engine::SystemDeviceInfo;
using kestrune::test::TempFolder;

TEST(SystemDeviceInfo, ReadsMemTotalInMegabytes) {
    TempFolder tmp;
    // 4999 MB and one kB short of 5000 MB: the game's quality threshold sits between them.
    TempFolder::write(tmp / "meminfo", "MemFree:         1000 kB\nMemTotal:        5119999 kB\nSwapTotal: 0 kB\n");
    // 5119999 / 1024 is just under 5000 and is cut, not rounded. MemTotal sits on the second line,
    // so it must be found by its key; taking the first line would give 1000 / 1024 = 0.
    EXPECT_EQ(SystemDeviceInfo(tmp / "meminfo").memoryMB(), 4999);
    TempFolder::write(tmp / "meminfo", "MemTotal:        5120000 kB\n");
    EXPECT_EQ(SystemDeviceInfo(tmp / "meminfo").memoryMB(), 5000);
}

TEST(SystemDeviceInfo, FallsBackWhenTheTableIsMissingOrOdd) {
    TempFolder tmp;
    TempFolder::write(tmp / "odd", "MemTotal: lots\n");
    // The fallback depends on the machine running the test, so these checks ask just for a
    // positive number.
    EXPECT_GT(SystemDeviceInfo(tmp / "none").memoryMB(), 0);
    EXPECT_GT(SystemDeviceInfo(tmp / "odd").memoryMB(), 0);
    EXPECT_GT(SystemDeviceInfo().memoryMB(), 0);
    EXPECT_FALSE(SystemDeviceInfo().lowMemory());
}

TEST(FixedDeviceInfo, ServesAsADeviceInfo) {
    const FixedDeviceInfo fixed(4999, true);
    // Reading through the base reference shows that both constructor values come back through the
    // virtual calls.
    const DeviceInfo& info = fixed;
    EXPECT_EQ(info.memoryMB(), 4999);
    EXPECT_TRUE(info.lowMemory());
}
