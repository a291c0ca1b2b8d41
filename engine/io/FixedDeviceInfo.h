#pragma once
#include "engine/io/DeviceInfo.h"

namespace kestrune::engine {

// Device facts given up front, for tests of memory-dependent choices.
class FixedDeviceInfo : public DeviceInfo {
public:
    explicit FixedDeviceInfo(int memoryMB, bool lowMemory = false) : memoryMB_(memoryMB), lowMemory_(lowMemory) {}
    int memoryMB() const override { return memoryMB_; }
    bool lowMemory() const override { return lowMemory_; }

private:
    int memoryMB_;
    bool lowMemory_;
};

} // namespace kestrune::engine
