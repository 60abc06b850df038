#pragma once

#include <array>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <system_error>
#include <string>

#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

namespace app_test {

struct RunResult {
    int status = -1;
    std::string output;
    // What it wrote to standard error.
    std::string errors;
};

// The built game binary, as ctest names it to the tests; null when run some other way.
inline const char* GameBinary() { return std::getenv("ISLEWRIGHT_HEADLESS_BIN"); }

// Runs the built game binary the way a player's script would, with its data in a scratch folder and
// `environment` (assignments like "A=1 B=2", or shell commands ending in ";") in front.
inline RunResult RunGame(const std::string& arguments, const std::filesystem::path& dataDir,
                         const std::string& environment = "") {
    const char* binary = GameBinary();
    if (binary == nullptr) {
        return {};
    }
    // Beside the data folder, which a test may have made unusable.
    const std::filesystem::path errorFile = dataDir.string() + ".stderr";
    const std::string command = environment + " ISLEWRIGHT_DATA_DIR='" + dataDir.string() + "' '" + binary + "' " +
                                arguments + " 2>'" + errorFile.string() + "'";
    RunResult result;
    FILE* pipe = ::popen(command.c_str(), "r");
    if (pipe == nullptr) {
        return result;
    }
    std::array<char, 4096> buffer{};
    while (std::fgets(buffer.data(), static_cast<int>(buffer.size()), pipe) != nullptr) {
        result.output += buffer.data();
    }
    const int raw = ::pclose(pipe);
    result.status = WIFEXITED(raw) ? WEXITSTATUS(raw) : -1;
    std::ifstream errors(errorFile, std::ios::binary);
    result.errors.assign(std::istreambuf_iterator<char>(errors), std::istreambuf_iterator<char>());
    std::error_code ignored;
    std::filesystem::remove(errorFile, ignored);
    return result;
}

// The peak resident memory, in kilobytes, of one run of the built game binary (as RunGame runs it,
// its output dropped); -1 when it could not run or did not exit with status 0.
inline long PeakMemoryOfRun(const std::string& arguments, const std::filesystem::path& dataDir,
                            const std::string& environment) {
    const char* binary = GameBinary();
    if (binary == nullptr) {
        return -1;
    }
    // Both the shell and env replace themselves, so the process waited for is the game itself.
    const std::string command = "exec env " + environment + " ISLEWRIGHT_DATA_DIR='" + dataDir.string() + "' '" +
                                binary + "' " + arguments + " >/dev/null 2>&1";
    const pid_t child = ::fork();
    if (child == 0) {
        ::execl("/bin/sh", "sh", "-c", command.c_str(), static_cast<char*>(nullptr));
        ::_exit(127);
    }
    int status = 0;
    rusage usage{};
    if (child < 0 || ::wait4(child, &status, 0, &usage) != child || !WIFEXITED(status) || WEXITSTATUS(status) != 0) {
        return -1;
    }
    return usage.ru_maxrss;
}

} // namespace app_test
