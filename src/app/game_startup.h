#pragma once

#include <memory>

#include "content/design_data.h"

namespace app {

// What every way of running the game does first: opens the log in the data directory and reads the
// design data. Null, with what is wrong printed to stderr, when the design data cannot be loaded.
[[nodiscard]] std::unique_ptr<content::DesignData> StartGame();

// Closes the log file the start opened.
void StopGame();

} // namespace app
