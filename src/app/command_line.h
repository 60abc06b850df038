#pragma once

#include <optional>
#include <string>
#include <vector>

namespace app {

struct CommandLine {
    bool headless = false;
    int frames = 600;
    bool help = false;
};

// Null, with the reason in `error`, when the arguments make no sense.
[[nodiscard]] std::optional<CommandLine> ParseCommandLine(const std::vector<std::string>& arguments, std::string& error);

[[nodiscard]] std::string Usage();

} // namespace app
