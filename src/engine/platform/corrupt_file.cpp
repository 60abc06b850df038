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
    return std::filesystem::symlink_status(path, error).type() != std::filesystem::file_type::not_found;
}

MoveAsideResult MoveCorruptFileAside(const std::filesystem::path& file) {
    const std::string base = file.filename().string() + ".corrupt-" + DateTime::FormatUtcStamp(DateTime::UtcNowTicks());
    MoveAsideResult result{file.parent_path() / base, {}};
    for (int suffix = 1; PathTaken(result.target) && suffix <= MaxMoveAsideSuffix; ++suffix) {
        result.target = file.parent_path() / (base + "-" + std::to_string(suffix));
    }
    if (PathTaken(result.target)) {
        result.error = std::make_error_code(std::errc::file_exists);
    } else {
        std::filesystem::rename(file, result.target, result.error);
    }
    return result;
}

} // namespace engine
