/*
 * Turns the command line into one outcome, tested in order: an error with exit code 2, the usage
 * text, a headless walk, a plain headless run or the windowed game.
 */
#include <iostream>
#include <string>
#include <vector>

#include "app/command_line.h"
#include "app/demo_walk.h"
#include "app/headless_game.h"
#include "app/windowed_game.h"

int main(int argc, char** argv) {
    const std::vector<std::string> arguments(argv + 1, argv + argc);
    std::string error;
    const std::optional<app::CommandLine> line = app::ParseCommandLine(arguments, error);
    if (!line) {
        std::cerr << "islewright: " << error << "\n" << app::Usage();
        return 2;
    }
    if (line->help) {
        std::cout << app::Usage();
        return 0;
    }
    // Tested before the plain headless case, which would otherwise take it; demoWalk without
    // headless has no effect here.
    if (line->headless && line->demoWalk) {
        return app::RunDemoWalk(line->frames.value_or(app::DefaultHeadlessFrames), std::cout);
    }
    if (line->headless) {
        return app::RunHeadless({line->frames, line->json, line->bot}, std::cout);
    }
    return app::RunWindowed({line->frames, line->screenshot, line->bot}, std::cout);
}
