/*
 * Finds a free name beside a damaged file and renames the file to it. The name search takes its
 * test for names in use as a function, which MoveCorruptFileAside ties to the file's own folder
 * through PathTaken. A failed rename comes back as an error code.
 */
#include "engine/platform/corrupt_file.h"

#include <string>

#include "engine/platform/date_time.h"

namespace engine {

namespace {
// Enough for several corrupt files within one second; past that, something else is wrong.
constexpr int MaxMoveAsideSuffix = 1000;
} // namespace

bool PathTaken(const std::filesystem::path& path) {
    std::error_code error;
    // A status that cannot be determined is file_type::none, not not_found, so a doubtful path
    // counts as taken.
    return std::filesystem::symlink_status(path, error).type() != std::filesystem::file_type::not_found;
}

std::string StampedCorruptName(const std::string& base, const std::function<bool(const std::string&)>& taken) {
    const std::string stamped = base + ".corrupt-" + DateTime::FormatUtcStamp(DateTime::UtcNowTicks());
    std::string name = stamped;
    for (int suffix = 1; taken(name); ++suffix) {
        // The plain name and "-1" to "-1000" have all been tried by the time suffix reaches 1001.
        if (suffix > MaxMoveAsideSuffix) {
            return {};
        }
        name = stamped + "-" + std::to_string(suffix);
    }
    return name;
}

MoveAsideResult MoveCorruptFileAside(const std::filesystem::path& file) {
    const std::filesystem::path folder = file.parent_path();
    const std::string name = StampedCorruptName(
        file.filename().string(), [&folder](const std::string& candidate) { return PathTaken(folder / candidate); });
    if (name.empty()) {
        return {folder / (file.filename().string() + ".corrupt-*"), std::make_error_code(std::errc::file_exists)};
    }
    MoveAsideResult result{folder / name, {}};
    // On POSIX, rename replaces an existing file without complaint, hence the search for a free
    // name first.
    std::filesystem::rename(file, result.target, result.error);
    return result;
}

} // namespace engine
