#pragma once

// A data folder of a start benchmark's own with the save it asks for, and the record of a player who
// has finished the default islands.

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>

#include <benchmark/benchmark.h>

#include "content/content_folder.h"
#include "content/design_data_loader.h"
#include "content/island_loader.h"
#include "engine/core/log.h"
#include "engine/platform/preference_store.h"
#include "game/data/game_data_controller.h"
#include "game/data/game_data_json.h"

namespace bench_support {

// The record of a player who has finished the default islands: every tile that is not there from the
// start and every building completed, standing on the last island.
inline std::optional<game::GameData> EndOfContentRecord() {
    const std::filesystem::path folder = content::DefaultContentFolder();
    const std::unique_ptr<content::DesignData> design = content::LoadDesignData(folder).Data;
    if (!design) {
        return std::nullopt;
    }
    const content::IslandsLoadResult islands = content::LoadIslands(folder, *design);
    if (!islands.Succeeded()) {
        return std::nullopt;
    }
    game::GameData record;
    game::WorldData& world = record.WorldData;
    for (const content::IslandDesign& island : islands.Islands) {
        for (const content::TileDesign& tile : island.Tiles) {
            if (!tile.Fixed) {
                world.CompletedTileList.push_back(tile.Key);
            }
        }
        for (const content::BuildingDesign& building : island.Buildings) {
            world.CompletedBuildingList.push_back(building.Key);
        }
    }
    world.CurrentIslandIndex = islands.Islands.back().Index;
    return record;
}

// A data folder of the benchmark's own, never the player's, with the save it asks for. Logs stay off
// stderr meanwhile, as every start writes a few lines.
class StartFolder {
public:
    StartFolder(const std::string& name, bool endSave)
        : path(std::filesystem::temp_directory_path() / name), wantsEndSave(endSave) {
        engine::Log::SetStderrEnabled(false);
        std::filesystem::create_directories(path);
        ::setenv("ISLEWRIGHT_DATA_DIR", path.c_str(), 1);
        if (endSave) {
            record = EndOfContentRecord();
        }
    }
    ~StartFolder() {
        engine::PreferenceStore::SetSharedForTesting(nullptr);
        std::filesystem::remove_all(path);
        engine::Log::SetStderrEnabled(true);
    }
    StartFolder(const StartFolder&) = delete;
    StartFolder& operator=(const StartFolder&) = delete;

    // The end save, for a benchmark to change before it is written.
    [[nodiscard]] std::optional<game::GameData>& Record() { return record; }

    // False when an end save was asked for and the default islands did not load.
    [[nodiscard]] bool Ready() const { return !wantsEndSave || record; }

    // Puts the save on disk where the game keeps it, as its own save does (or leaves none), then closes
    // the game's store, so that the next start reads the file as a new process would. Every start so
    // finds the same save, whatever the last one wrote back.
    void WriteSave() const {
        engine::PreferenceStore::SetSharedForTesting(nullptr);
        engine::PreferenceStore& store = engine::PreferenceStore::Shared();
        store.DeleteAll();
        if (record) {
            store.SetString(game::GameDataController::DefaultDataName, game::ToJson(*record));
        }
        store.Save();
        engine::PreferenceStore::SetSharedForTesting(nullptr);
    }

    void CountCompletions(benchmark::State& state) const {
        if (record) {
            state.counters["completed tiles"] = static_cast<double>(record->WorldData.CompletedTileList.size());
            state.counters["completed buildings"] =
                static_cast<double>(record->WorldData.CompletedBuildingList.size());
        }
    }

    [[nodiscard]] const std::filesystem::path& Path() const { return path; }

private:
    std::filesystem::path path;
    bool wantsEndSave;
    std::optional<game::GameData> record;
};

} // namespace bench_support
