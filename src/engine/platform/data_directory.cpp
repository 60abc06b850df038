/*
 * Works out the player's data folder from environment variables, the first usable one winning, and
 * creates it on request. Nothing is cached, so a changed variable takes effect at the next call.
 */
#include "engine/platform/data_directory.h"

#include <cstdlib>
#include <string>
#include <system_error>

#include "engine/core/log.h"

namespace engine {

namespace {

// The variable's value, or empty when unset.
std::string Environment(const char* name) {
    const char* value = std::getenv(name);
    // Building a std::string from a null pointer is undefined, so unset becomes empty here.
    return value == nullptr ? std::string() : std::string(value);
}

} // namespace

std::filesystem::path DataDirectory() {
    if (const std::string explicitDir = Environment("ISLEWRIGHT_DATA_DIR"); !explicitDir.empty()) {
        return std::filesystem::path(explicitDir);
    }
    // Unset gives an empty path, which is not absolute, so one test covers both unset and relative
    // values.
    if (const std::filesystem::path xdg = Environment("XDG_DATA_HOME"); xdg.is_absolute()) {
        return xdg / "islewright";
    }
    if (const std::string home = Environment("HOME"); !home.empty()) {
        return std::filesystem::path(home) / ".local" / "share" / "islewright";
    }
    Log::Warning("neither ISLEWRIGHT_DATA_DIR, XDG_DATA_HOME nor HOME is set; using ./islewright-data");
    return std::filesystem::path("islewright-data");
}

std::filesystem::path CreateDataDirectory() {
    std::filesystem::path directory = DataDirectory();
    std::error_code error;
    // With the error code this does not throw on a file system failure, and a folder that already
    // exists is no error.
    std::filesystem::create_directories(directory, error);
    if (error) {
        Log::Error("cannot create the data directory " + directory.string() + ": " + error.message());
    }
    return directory;
}

} // namespace engine
