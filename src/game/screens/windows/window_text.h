#pragma once

#include <string>

namespace game {

// A number as the windows write it: whole numbers plainly, fractions in at most seven significant
// digits without trailing zeros ("12", "0.5", "1.25").
[[nodiscard]] std::string WindowNumber(float value);

} // namespace game
