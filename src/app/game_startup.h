#pragma once

#include <memory>

#include "content/design_data.h"

namespace app {

// What every way of running the game does first: opens the log in the data directory, opens the
// preference store (which locks the folder) and reads the design data. Null, with what is wrong printed
// to stderr, when another game process is using the data folder or the design data cannot be loaded.
[[nodiscard]] std::unique_ptr<content::DesignData> StartGame();

// Closes the log file the start opened.
void StopGame();

} // namespace app
