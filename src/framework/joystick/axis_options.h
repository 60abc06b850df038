#pragma once

#include <cstdint>

namespace Quillon {

// Which axes of a joystick report input; the other reads zero.
enum class AxisOptions : std::int32_t { Both = 0, Horizontal = 1, Vertical = 2 };

} // namespace Quillon
