#pragma once

#include <filesystem>

namespace content {

// The folder of the design data files: the environment variable ISLEWRIGHT_CONTENT_DIR when it is
// set and not empty, else the content folder of the source tree this program was built from.
[[nodiscard]] std::filesystem::path DefaultContentFolder();

} // namespace content
