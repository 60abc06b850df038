#pragma once

#include <ostream>

namespace app {

// Ends a run's closing line with how its last save went: "the game was saved in <folder>", or "the game
// could not be saved: <reason>". Returns false for the latter, which fails the run.
[[nodiscard]] bool ReportSave(std::ostream& out);

} // namespace app
