#include <iostream>
#include <string>
#include <vector>

#include "app/command_line.h"
#include "app/headless_game.h"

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
    if (!line->headless) {
        std::cerr << "islewright: the windowed game is not built yet; running headless\n";
    }
    return app::RunHeadless(line->frames, std::cout);
}
