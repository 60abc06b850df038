#include "app/game_startup.h"

#include <iostream>

#include "content/content_folder.h"
#include "content/design_data_loader.h"
#include "engine/core/log.h"
#include "engine/platform/data_directory.h"
#include "engine/platform/preference_store.h"

namespace app {

std::unique_ptr<content::DesignData> StartGame() {
    engine::Log::OpenFile((engine::CreateDataDirectory() / "islewright.log").string());
    // Two games on one folder would overwrite each other's progress; the first one keeps it.
    if (engine::PreferenceStore::Shared().InUseElsewhere()) {
        std::cerr << "islewright: another game is using " << engine::DataDirectory().string() << "; close it first\n";
        StopGame();
        return nullptr;
    }
    const auto folder = content::DefaultContentFolder();
    content::DesignDataLoadResult design = content::LoadGameContent(folder);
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
