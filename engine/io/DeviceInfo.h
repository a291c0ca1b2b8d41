#pragma once

namespace kestrune::engine {

// Facts about the device the game adapts to (quality settings by memory size).
class DeviceInfo {
public:
    virtual ~DeviceInfo() = default;
    virtual int memoryMB() const = 0;
    virtual bool lowMemory() const = 0;
};

} // namespace kestrune::engine
