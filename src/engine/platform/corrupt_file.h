#pragma once

#include <filesystem>
#include <functional>
#include <string>
#include <system_error>

namespace engine {

// Whether anything is at the path: a file, a folder, or even a dangling link, which is never replaced.
[[nodiscard]] bool PathTaken(const std::filesystem::path& path);

// "<base>.corrupt-<UTC stamp>", or with "-1", "-2" ... appended while `taken` says the name is in use, so
// that two damaged copies kept within one second never share a name. Empty when every suffix is taken.
[[nodiscard]] std::string StampedCorruptName(const std::string& base,
                                             const std::function<bool(const std::string&)>& taken);

struct MoveAsideResult {
    // Where the file was moved, or would have been.
    std::filesystem::path target;
    // Set when the file is still in place.
    std::error_code error;
};

// Moves an unreadable file out of the way, beside itself, as "<name>.corrupt-<UTC stamp>" (with "-1",
// "-2" ... when that name is taken), so that what the player had is never overwritten. Nothing that
// already exists is replaced.
[[nodiscard]] MoveAsideResult MoveCorruptFileAside(const std::filesystem::path& file);

} // namespace engine
