#pragma once

#include <filesystem>
#include <optional>
#include <ostream>

namespace app {

struct WindowedRun {
    // With a number, that many frames are run at a fixed 1/60 s each and the game then closes, as
    // a test or a screenshot wants; without, it runs until the window is closed.
    std::optional<int> frames;
    // Where to write a PNG of the last frame, when set.
    std::optional<std::filesystem::path> screenshot;
    // The autoplay bot steers in place of the keys.
    bool bot = false;
};

// Runs the game scene in its window: SDL's events in, the frame, the picture out. Focus changes
// and closing the window reach the game as application focus and quit, so the game saves when a
// phone would (going to the background and termination save at once, see LifecycleSave); a failed
// save shows a notice. Returns the exit status, 1 when the last save failed; a window that cannot be
// opened is reported on stderr.
int RunWindowed(const WindowedRun& run, std::ostream& out);

} // namespace app
