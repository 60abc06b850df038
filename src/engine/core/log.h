#pragma once

#include <functional>
#include <string>
#include <string_view>

namespace engine {

enum class LogLevel { Info, Warning, Error };

// The game's one log. Lines go to stderr and, once a file is opened, to that file too.
// Tests add a sink to read what was logged.
class Log {
public:
    using Sink = std::function<void(LogLevel, std::string_view)>;

    static void Info(std::string_view message);
    static void Warning(std::string_view message);
    static void Error(std::string_view message);
    static void Write(LogLevel level, std::string_view message);

    // Appends every later line to this file; an empty path closes it.
    static void OpenFile(const std::string& path);
    static void SetStderrEnabled(bool enabled);

    // Returns an id for RemoveSink.
    static int AddSink(Sink sink);
    static void RemoveSink(int id);
};

[[nodiscard]] std::string_view ToString(LogLevel level);

} // namespace engine
