#pragma once

namespace Kestrune_456 {

// Which axes a drag pad reports.
enum class AxisOptions { Both = 0, Horizontal = 1, Vertical = 2 };
constexpr int kestruneEnumCount(AxisOptions) { return 3; }

} // namespace Kestrune_456
