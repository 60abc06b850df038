#pragma once

#include <filesystem>

namespace engine {

// The folder that holds everything the game writes for the player: prefs.json, islewright.log,
// notifications.json, analytics.jsonl. Resolved on every call, in this order:
//   1. $ISLEWRIGHT_DATA_DIR, if set and non-empty (tests and scripts point it at a scratch folder);
//   2. $XDG_DATA_HOME/islewright, if XDG_DATA_HOME is set to an absolute path (the XDG base directory
//      rules say a relative one is invalid and must be ignored);
//   3. $HOME/.local/share/islewright, if HOME is set and non-empty;
//   4. ./islewright-data in the current directory, as a last resort (logged as a warning).
// Only resolves; creates nothing.
[[nodiscard]] std::filesystem::path DataDirectory();

// DataDirectory(), created with its parents if missing. Returns the path either way; a failure to create
// it is logged as an error (a later write there then fails and reports for itself).
std::filesystem::path CreateDataDirectory();

} // namespace engine
