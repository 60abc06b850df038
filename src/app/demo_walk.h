#pragma once

#include <ostream>

namespace app {

// Runs the test island without a window at a fixed 1/60 s frame: a scripted joystick walks the player,
// whose position is printed once per simulated second. Nothing is saved. Returns the exit status.
int RunDemoWalk(int frames, std::ostream& out);

} // namespace app
