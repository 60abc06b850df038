// Cost of saving and loading a large game record: the JSON form alone, and the full trip
// through the preference store and its file.
//
// The record holds 10,000 bag entries and 10,000 tiles under construction with two
// delivered items each; no other list is filled.

#include <filesystem>
#include <string>
#include <system_error>
#include <unistd.h>

#include <benchmark/benchmark.h>

#include "engine/platform/preference_store.h"
#include "game/data/game_data_json.h"

namespace {

constexpr int kEntries = 10'000;
constexpr const char* kKey = "GameData";

game::ItemData Item(std::string name, std::int32_t count) {
    game::ItemData item;
    item.ItemName = std::move(name);
    item.Count = count;
    return item;
}

const game::GameData& LargeRecord() {
    static const game::GameData record = [] {
        game::GameData data;
        data.Bag.Items.reserve(kEntries);
        data.WorldData.TileConstructionList.reserve(kEntries);
        for (int i = 0; i < kEntries; ++i) {
            data.Bag.Items.push_back(Item("Item" + std::to_string(i), i % 250));
            data.WorldData.TileConstructionList.push_back(
                {"Island" + std::to_string(i % 8) + "/Tile" + std::to_string(i), {Item("Wood", i % 40), Item("Stone", i % 25)}});
        }
        return data;
    }();
    return record;
}

// A scratch folder of this process, removed when the benchmark ends.
class ScratchFolder {
public:
    ScratchFolder()
        : path(std::filesystem::temp_directory_path() / ("islewright-save-load-bench-" + std::to_string(::getpid()))) {
        std::filesystem::create_directories(path);
    }
    ~ScratchFolder() {
        std::error_code ignored;
        std::filesystem::remove_all(path, ignored);
    }
    ScratchFolder(const ScratchFolder&) = delete;
    ScratchFolder& operator=(const ScratchFolder&) = delete;

    [[nodiscard]] std::filesystem::path File() const { return path / "prefs.json"; }

private:
    std::filesystem::path path;
};

void BM_Serialise(benchmark::State& state) {
    const game::GameData& record = LargeRecord();
    std::size_t bytes = 0;
    for (auto _ : state) {
        const std::string text = game::ToJson(record);
        bytes = text.size();
        benchmark::DoNotOptimize(text.data());
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * bytes));
}
BENCHMARK(BM_Serialise)->Unit(benchmark::kMillisecond);

void BM_Parse(benchmark::State& state) {
    const std::string text = game::ToJson(LargeRecord());
    for (auto _ : state) {
        const game::GameDataReadResult result = game::GameDataFromJson(text);
        benchmark::DoNotOptimize(result.Data.Bag.Items.data());
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * text.size()));
}
BENCHMARK(BM_Parse)->Unit(benchmark::kMillisecond);

void BM_SaveThroughStore(benchmark::State& state) {
    const ScratchFolder folder;
    engine::PreferenceStore store(folder.File());
    const game::GameData& record = LargeRecord();
    for (auto _ : state) {
        store.SetString(kKey, game::ToJson(record));
        if (!store.Save()) {
            state.SkipWithError("the preference store could not save");
            break;
        }
    }
}
BENCHMARK(BM_SaveThroughStore)->Unit(benchmark::kMillisecond);

void BM_LoadThroughStore(benchmark::State& state) {
    const ScratchFolder folder;
    {
        engine::PreferenceStore store(folder.File());
        store.SetString(kKey, game::ToJson(LargeRecord()));
        if (!store.Save()) {
            state.SkipWithError("the preference store could not save");
            return;
        }
    }
    for (auto _ : state) {
        const engine::PreferenceStore store(folder.File());
        const game::GameDataReadResult result = game::GameDataFromJson(store.GetString(kKey));
        if (result.Kind != game::SavedTextKind::Record) {
            state.SkipWithError("the saved record did not read back");
            break;
        }
        benchmark::DoNotOptimize(result.Data.WorldData.TileConstructionList.data());
    }
}
BENCHMARK(BM_LoadThroughStore)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
