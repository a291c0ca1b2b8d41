/*
 * Finds the memory size in megabytes, preferring the kernel's table and asking SDL when that gives
 * no usable line.
 */
#include "engine/io/SystemDeviceInfo.h"

#include <SDL.h>

#include <climits>
#include <fstream>
#include <optional>
#include <sstream>
#include <string>

namespace kestrune::engine {
namespace {

std::optional<int> memTotalMB(const std::filesystem::path& memInfo) {
    std::ifstream in(memInfo);
    std::string line;
    while (std::getline(in, line)) {
        if (line.rfind("MemTotal:", 0) != 0) continue;
        // Skips the 9 characters of "MemTotal:"; the stream then skips the padding before the
        // number.
        std::istringstream fields(line.substr(9));
        long long kB = 0;
        std::string unit;
        // Another unit or a non-positive number counts as no answer.
        if (!(fields >> kB >> unit) || unit != "kB" || kB <= 0) return std::nullopt;
        // 16384000 kB gives 16000; a remainder is dropped.
        const long long mb = kB / 1024;
        return mb > INT_MAX ? INT_MAX : static_cast<int>(mb);
    }
    return std::nullopt;
}

} // namespace

SystemDeviceInfo::SystemDeviceInfo(const std::filesystem::path& memInfo) {
    if (auto mb = memTotalMB(memInfo)) memoryMB_ = *mb;
    else memoryMB_ = SDL_GetSystemRAM();
}

} // namespace kestrune::engine
