#include "app/command_line.h"

#include <charconv>

namespace app {

std::optional<CommandLine> ParseCommandLine(const std::vector<std::string>& arguments, std::string& error) {
    CommandLine line;
    for (std::size_t i = 0; i < arguments.size(); ++i) {
        const std::string& argument = arguments[i];
        if (argument == "--headless") {
            line.headless = true;
        } else if (argument == "--help" || argument == "-h") {
            line.help = true;
        } else if (argument == "--frames") {
            if (i + 1 >= arguments.size()) {
                error = "--frames needs a number of frames";
                return std::nullopt;
            }
            const std::string& value = arguments[++i];
            int frames = 0;
            const auto [end, code] = std::from_chars(value.data(), value.data() + value.size(), frames);
            if (code != std::errc() || end != value.data() + value.size() || frames < 0) {
                error = "--frames needs a whole number of frames, not \"" + value + "\"";
                return std::nullopt;
            }
            line.frames = frames;
        } else {
            error = "unknown argument \"" + argument + "\"";
            return std::nullopt;
        }
    }
    return line;
}

std::string Usage() {
    return "usage: islewright --headless [--frames N]\n"
           "  --headless   run the game scene without a window at a fixed 1/60 s frame\n"
           "  --frames N   how many frames to run (default 600); the game saves and exits after them\n";
}

} // namespace app
