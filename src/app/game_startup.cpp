#include "app/game_startup.h"

#include <charconv>
#include <cstdint>
#include <cstdlib>
#include <iostream>
#include <string>
#include <string_view>

#include "content/content_folder.h"
#include "content/design_data_loader.h"
#include "engine/core/log.h"
#include "engine/platform/date_time.h"
#include "engine/platform/data_directory.h"
#include "engine/platform/preference_store.h"

namespace app {

namespace {

// For development: ISLEWRIGHT_CLOCK_OFFSET_SECONDS moves the game's clock by whole seconds, to try out
// a clock changed while the game was closed. Anything but a whole number is refused and logged.
void ApplyClockOffset() {
    const char* setting = std::getenv("ISLEWRIGHT_CLOCK_OFFSET_SECONDS");
    if (setting == nullptr || *setting == '\0') {
        return;
    }
    const std::string_view text(setting);
    std::int64_t seconds = 0;
    const auto [end, failure] = std::from_chars(text.data(), text.data() + text.size(), seconds);
    if (failure != std::errc() || end != text.data() + text.size()) {
        engine::Log::Error("ISLEWRIGHT_CLOCK_OFFSET_SECONDS=\"" + std::string(text) +
                           "\" is not a whole number of seconds; the clock is left as it is");
        return;
    }
    engine::DateTime::SetOffsetSeconds(seconds);
    engine::Log::Warning("the game's clock is moved by " + std::to_string(seconds) + " s (ISLEWRIGHT_CLOCK_OFFSET_SECONDS)");
}

} // namespace

std::unique_ptr<content::DesignData> StartGame() {
    engine::Log::OpenFile((engine::CreateDataDirectory() / "islewright.log").string());
    ApplyClockOffset();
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
