#pragma once

namespace Kestrune_456 {

// Where a drag pad's background sits: fixed in place, or shown under the finger on press.
enum class JoystickType { Fixed = 0, Floating = 1, Dynamic = 2 };
constexpr int kestruneEnumCount(JoystickType) { return 3; }

} // namespace Kestrune_456
