#pragma once

#include <optional>
#include <string>
#include <vector>

namespace app {

// How many frames a headless run lasts when --frames is not given.
inline constexpr int DefaultHeadlessFrames = 600;

struct CommandLine {
    bool headless = false;
    // With --headless: walk the small test island by a scripted joystick instead of playing the game.
    bool demoWalk = false;
    // With --headless: one JSON object per simulated second instead of a readable line.
    bool json = false;
    // The autoplay bot steers the player, headless or in the window.
    bool bot = false;
    // Given with --frames; a headless run without it lasts DefaultHeadlessFrames, a windowed one
    // until its window is closed.
    std::optional<int> frames;
    // Given with --screenshot: where the windowed game writes a PNG of its last frame.
    std::optional<std::string> screenshot;
    bool help = false;
};

// Null, with the reason in `error`, when the arguments make no sense.
[[nodiscard]] std::optional<CommandLine> ParseCommandLine(const std::vector<std::string>& arguments, std::string& error);

[[nodiscard]] std::string Usage();

} // namespace app
