#pragma once

// Helpers shared by the tests: a scratch folder per test, a log recorder and a scoped
// environment variable.

#include <algorithm>
#include <atomic>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>
#include <random>
#include <sstream>
#include <string>
#include <string_view>
#include <system_error>
#include <utility>
#include <vector>

#include <unistd.h>

#include "engine/core/log.h"

namespace test_support {

// A fresh folder under the system temporary directory, removed with everything in it at the end.
class TempFolder {
public:
    TempFolder() {
        static std::atomic<int> counter{0};
        std::random_device random;
        const std::string name = "islewright-test-" + std::to_string(::getpid()) + "-" +
                                 std::to_string(counter++) + "-" + std::to_string(random());
        path = std::filesystem::temp_directory_path() / name;
        std::filesystem::create_directories(path);
    }
    ~TempFolder() {
        std::error_code error;
        // A test may have made parts read-only; give them back first so that removal succeeds.
        std::filesystem::permissions(path, std::filesystem::perms::owner_all, std::filesystem::perm_options::add,
                                     error);
        std::filesystem::remove_all(path, error);
    }
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;

    [[nodiscard]] const std::filesystem::path& Path() const { return path; }
    [[nodiscard]] std::filesystem::path operator/(const std::string& name) const { return path / name; }

    // Names of the folder's entries, sorted.
    [[nodiscard]] std::vector<std::string> Entries() const {
        std::vector<std::string> names;
        for (const auto& entry : std::filesystem::directory_iterator(path)) {
            names.push_back(entry.path().filename().string());
        }
        std::sort(names.begin(), names.end());
        return names;
    }

private:
    std::filesystem::path path;
};

// Records every log line written while it lives.
class LogCapture {
public:
    LogCapture() {
        id = engine::Log::AddSink([this](engine::LogLevel level, std::string_view message) {
            lines.emplace_back(level, std::string(message));
        });
    }
    ~LogCapture() { engine::Log::RemoveSink(id); }
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;

    // Lines of this level that contain every one of the parts.
    [[nodiscard]] int Count(engine::LogLevel level, const std::vector<std::string>& parts = {}) const {
        int count = 0;
        for (const auto& [lineLevel, text] : lines) {
            bool all = lineLevel == level;
            for (const std::string& part : parts) {
                all = all && text.find(part) != std::string::npos;
            }
            count += all ? 1 : 0;
        }
        return count;
    }
    [[nodiscard]] bool Has(engine::LogLevel level, const std::vector<std::string>& parts = {}) const {
        return Count(level, parts) > 0;
    }
    [[nodiscard]] int Total() const { return static_cast<int>(lines.size()); }

private:
    int id = 0;
    std::vector<std::pair<engine::LogLevel, std::string>> lines;
};

// Sets (or, with nullopt, unsets) an environment variable and restores its old state at the end.
class ScopedEnv {
public:
    ScopedEnv(std::string name, std::optional<std::string> value) : name(std::move(name)) {
        if (const char* old = std::getenv(this->name.c_str())) {
            previous = old;
        }
        Apply(value);
    }
    ~ScopedEnv() { Apply(previous); }
    ScopedEnv(const ScopedEnv&) = delete;
    ScopedEnv& operator=(const ScopedEnv&) = delete;

private:
    void Apply(const std::optional<std::string>& value) {
        if (value) {
            ::setenv(name.c_str(), value->c_str(), 1);
        } else {
            ::unsetenv(name.c_str());
        }
    }

    std::string name;
    std::optional<std::string> previous;
};

inline std::string ReadFile(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream bytes;
    bytes << in.rdbuf();
    return std::move(bytes).str();
}

inline void WriteFile(const std::filesystem::path& path, std::string_view contents) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(contents.data(), static_cast<std::streamsize>(contents.size()));
}

} // namespace test_support
