#include "app/game_startup.h"

#include <iostream>

#include "content/content_folder.h"
#include "content/design_data_loader.h"
#include "engine/core/log.h"
#include "engine/platform/data_directory.h"

namespace app {

std::unique_ptr<content::DesignData> StartGame() {
    engine::Log::OpenFile((engine::CreateDataDirectory() / "islewright.log").string());
    const auto folder = content::DefaultContentFolder();
    content::DesignDataLoadResult design = content::LoadDesignData(folder);
    if (!design.Succeeded()) {
        std::cerr << "islewright: the design data in " << folder << " could not be loaded:\n";
        for (const std::string& error : design.Errors) {
            std::cerr << "  " << error << '\n';
        }
    }
    return std::move(design.Data);
}

void StopGame() { engine::Log::OpenFile(""); }

} // namespace app
