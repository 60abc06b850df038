/*
 * Turns the program's arguments into a CommandLine in two stages. A loop first takes them from
 * left to right and checks each value by itself; the checks after it judge combinations, so the
 * order of options does not matter. The first failure ends the parse with one message in `error`,
 * which is left untouched on success. Nothing is printed or run here: help is just a flag for the
 * caller.
 */
#include "app/command_line.h"

#include <charconv>

namespace app {

// The program's own name must not be among the arguments, as it would be refused as unknown. A
// repeated --frames or --screenshot replaces the earlier value.
std::optional<CommandLine> ParseCommandLine(const std::vector<std::string>& arguments, std::string& error) {
    CommandLine line;
    for (std::size_t i = 0; i < arguments.size(); ++i) {
        const std::string& argument = arguments[i];
        if (argument == "--headless") {
            line.headless = true;
        } else if (argument == "--demo-walk") {
            line.demoWalk = true;
        } else if (argument == "--json") {
            line.json = true;
        } else if (argument == "--bot") {
            line.bot = true;
        } else if (argument == "--help" || argument == "-h") {
            line.help = true;
        } else if (argument == "--frames") {
            if (i + 1 >= arguments.size()) {
                error = "--frames needs a number of frames";
                return std::nullopt;
            }
            // Advancing i consumes the value, so the loop does not read it again as an option.
            const std::string& value = arguments[++i];
            int frames = 0;
            const auto [end, code] = std::from_chars(value.data(), value.data() + value.size(), frames);
            // from_chars stops at the first character it cannot use: "12x" yields 12 with `end` at
            // the x, so `end` must be compared too. Empty and overflowing values set `code`, "-5"
            // parses but is negative, and 0 is accepted.
            if (code != std::errc() || end != value.data() + value.size() || frames < 0) {
                error = "--frames needs a whole number of frames, not \"" + value + "\"";
                return std::nullopt;
            }
            line.frames = frames;
        } else if (argument == "--screenshot") {
            if (i + 1 >= arguments.size() || arguments[i + 1].empty()) {
                error = "--screenshot needs the path of the PNG file to write";
                return std::nullopt;
            }
            line.screenshot = arguments[++i];
        } else {
            error = "unknown argument \"" + argument + "\"";
            return std::nullopt;
        }
    }
    if (line.screenshot && line.headless) {
        error = "--screenshot needs the window: it cannot be used with --headless";
        return std::nullopt;
    }
    if (line.demoWalk && !line.headless) {
        error = "--demo-walk runs without a window: use it with --headless";
        return std::nullopt;
    }
    if (line.json && !line.headless) {
        error = "--json is for the status lines of a headless run: use it with --headless";
        return std::nullopt;
    }
    // The check on --demo-walk above has already returned if --headless is missing, so that
    // message wins when both rules are broken.
    if (line.bot && line.demoWalk) {
        error = "--bot plays the game and --demo-walk walks a test island: choose one";
        return std::nullopt;
    }
    // Tests whether --frames was given, not what its value is.
    if (line.screenshot && !line.frames) {
        error = "--screenshot needs --frames N: the picture is taken after the last frame";
        return std::nullopt;
    }
    return line;
}

// Written by hand: a new option needs a line here as well as a branch in the parser, and the 600
// repeats DefaultHeadlessFrames.
std::string Usage() {
    return "usage: islewright [--bot] [--frames N [--screenshot FILE]]\n"
           "       islewright --headless [--frames N] [--json] [--bot | --demo-walk]\n"
           "  (no option)        open the game's window and play until it is closed\n"
           "  --frames N         run N frames (at a fixed 1/60 s) and exit; the game saves on the way out\n"
           "  --screenshot FILE  with the window: write the last frame to FILE as a PNG\n"
           "  --headless         run the game scene without a window (default 600 frames; with --bot,\n"
           "                     until the bot has nothing left to do)\n"
           "  --json             with --headless: print each simulated second as one JSON object\n"
           "  --bot              the autoplay bot plays through the player's own stick; it exits 3 with\n"
           "                     the reason when it makes no progress for two simulated minutes\n"
           "  --demo-walk        with --headless: a scripted joystick walks the player over a test island,\n"
           "                     printing its position each simulated second\n";
}

} // namespace app
