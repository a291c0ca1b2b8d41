#pragma once
#include "engine/io/DeviceInfo.h"

#include <filesystem>

namespace kestrune::engine {

// The machine's own facts, read once at construction: MemTotal from the kernel's memory table,
// else SDL's figure for system RAM.
class SystemDeviceInfo : public DeviceInfo {
public:
    explicit SystemDeviceInfo(const std::filesystem::path& memInfo = "/proc/meminfo");
    int memoryMB() const override { return memoryMB_; }
    bool lowMemory() const override { return false; }

private:
    int memoryMB_ = 0;
};

} // namespace kestrune::engine
