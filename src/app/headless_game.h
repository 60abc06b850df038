#pragma once

#include <optional>
#include <ostream>

namespace app {

struct HeadlessRun {
    // How many frames to run; none runs the default count, or with the bot until it stops.
    std::optional<int> frames;
    // Status lines as one JSON object each instead of readable prose.
    bool json = false;
    // The autoplay bot plays.
    bool bot = false;
};

// Runs the game scene without a window at a fixed 1/60 s frame, printing one status line per simulated
// second, then loses focus (which saves) and shuts down. Returns the exit status: 1 when the last save
// failed (the closing line says why), 3 when the bot found the game soft-locked.
int RunHeadless(const HeadlessRun& run, std::ostream& out);

} // namespace app
