#pragma once

namespace Kestrune_456 {

// Which axes a drag pad reports.
enum class AxisOptions { Both = 0, Horizontal = 1, Vertical = 2 };

} // namespace Kestrune_456
