#pragma once

#include <ostream>

namespace app {

// Runs the game scene without a window at a fixed 1/60 s frame for `frames` frames, printing one status
// line per simulated second, then loses focus (which saves) and shuts down. Returns the exit status: 1
// when the last save failed (the closing line says why).
int RunHeadless(int frames, std::ostream& out);

} // namespace app
