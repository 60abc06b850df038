// Cost of saving and loading the game record through the preference store, with RapidJSON writing and
// parsing the same text as the yardstick.
//
// The record fills every list with as many entries as make its text about the named size: bag items,
// upgrades, buildings and tiles under construction with two delivered items each, completed keys,
// workers, storages, factories, generators and permanent items with float positions.
//
// SaveThroughStore: ToJson, SetString and the store's Save(), which builds the prefs.json text and writes
//   it atomically. The file lives on tmpfs (/dev/shm) when there is one, so its fsyncs cost nothing and
//   the write is a memory copy; the label names the folder.
// SaveText: the same without the file: ToJson, the value set as SetString sets it, and the prefs.json
//   text built as Save() builds it before writing.
// LoadThroughStore: a new store reading and parsing the file, GetString and GameDataFromJson.
// ToJson / FromJson: the record's text alone.
// ReferenceWrite: RapidJSON writing a document of the record's text into a reused buffer.
// ReferenceParse: RapidJSON parsing the record's text into a document.
//
// Counters: allocs is heap allocations per iteration; record_allocs is what a copy of the loaded record
// allocates by itself, the least any reader building a fresh record must allocate.

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <map>
#include <string>
#include <system_error>
#include <unistd.h>

#include <benchmark/benchmark.h>
#include <rapidjson/document.h>
#include <rapidjson/stringbuffer.h>
#include <rapidjson/writer.h>

#include "support/counting_allocator.h"
#include "engine/platform/preference_file_text.h"
#include "engine/platform/preference_store.h"
#include "game/data/game_data_json.h"

namespace {

constexpr const char* kKey = "GameData";
constexpr std::size_t kKilobyte = 1000;

game::ItemData Item(std::string name, std::int32_t count) {
    game::ItemData item;
    item.ItemName = std::move(name);
    item.Count = count;
    return item;
}

game::GameData RecordWithEntries(int entries) {
    game::GameData data;
    game::WorldData& world = data.WorldData;
    for (int i = 0; i < entries; ++i) {
        const std::string index = std::to_string(i);
        const std::string tile = "Island" + std::to_string(i % 8) + "/Tile" + index;
        const float x = static_cast<float>(i) * 0.37f - 180.0f;
        data.Bag.Items.push_back(Item("Item" + index, i % 250));
        data.UpgradableValues.push_back({"Upgrade" + index, i % 12});
        world.BuildingConstructionList.push_back(
            {"Building" + index, {Item("Plank", i % 30), Item("Stone", i % 20)}, game::BuildingState::NotReady});
        world.TileConstructionList.push_back({tile, {Item("Wood", i % 40), Item("Stone", i % 25)}});
        world.CompletedBuildingList.push_back("Hut" + index);
        world.CompletedTileList.push_back(tile + "/Done");
        world.WorkerList.push_back({Item("Wood", i % 7), "Hut" + index});
        world.StorageList.push_back({Item("Stone", i % 90), "Store" + index});
        world.Factories.push_back({"Mill" + index, i % 5, i % 9, 638700000000000000 + i * 1'234'567});
        world.ItemGenerators.push_back({"Well" + index, i % 6, 638700000000000000 + i * 7'654'321});
        world.PermanentItems.push_back({i, "Gem", i % 3, {x, 0.25f, x / 3.0f}});
    }
    world.CharacterPosition = {12.5f, 0.0f, -3.75f};
    return data;
}

// A record whose text is about `bytes` long: the entry count is scaled from a small sample.
const game::GameData& RecordOfSize(std::size_t bytes) {
    static std::map<std::size_t, game::GameData> records;
    auto found = records.find(bytes);
    if (found == records.end()) {
        constexpr int kSample = 100;
        const std::size_t sampleBytes = game::ToJson(RecordWithEntries(kSample)).size();
        const auto entries = static_cast<int>(bytes * kSample / sampleBytes);
        found = records.emplace(bytes, RecordWithEntries(entries)).first;
    }
    return found->second;
}

// A scratch folder of this process, on tmpfs when there is one, removed when the benchmark ends.
class ScratchFolder {
public:
    ScratchFolder() : path(Base() / ("islewright-save-load-bench-" + std::to_string(::getpid()))) {
        std::filesystem::create_directories(path);
    }
    ~ScratchFolder() {
        std::error_code ignored;
        std::filesystem::remove_all(path, ignored);
    }
    ScratchFolder(const ScratchFolder&) = delete;
    ScratchFolder& operator=(const ScratchFolder&) = delete;

    [[nodiscard]] std::filesystem::path File() const { return path / "prefs.json"; }
    [[nodiscard]] std::string Label() const { return "in " + path.parent_path().string(); }

private:
    static std::filesystem::path Base() {
        std::error_code error;
        const std::filesystem::path memory = "/dev/shm";
        return std::filesystem::is_directory(memory, error) ? memory : std::filesystem::temp_directory_path();
    }

    std::filesystem::path path;
};

void ReportAllocations(benchmark::State& state) {
    state.counters["allocs"] =
        static_cast<double>(bench_support::TakeAllocationCount()) / static_cast<double>(state.iterations());
}

void SaveThroughStore(benchmark::State& state, std::size_t bytes) {
    const ScratchFolder folder;
    engine::PreferenceStore store(folder.File());
    store.SetInt("sound", 1);
    store.SetInt("vibration", 0);
    const game::GameData& record = RecordOfSize(bytes);
    bench_support::TakeAllocationCount();
    for (auto _ : state) {
        store.SetString(kKey, game::ToJson(record));
        if (!store.Save()) {
            state.SkipWithError("the preference store could not save");
            break;
        }
    }
    ReportAllocations(state);
    state.SetLabel(folder.Label());
}
BENCHMARK_CAPTURE(SaveThroughStore, 200KB, 200 * kKilobyte)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(SaveThroughStore, 1400KB, 1400 * kKilobyte)->Unit(benchmark::kMicrosecond);

void SaveText(benchmark::State& state, std::size_t bytes) {
    engine::PreferenceValues values{{"sound", 1}, {"vibration", 0}};
    const game::GameData& record = RecordOfSize(bytes);
    bench_support::TakeAllocationCount();
    for (auto _ : state) {
        const std::string text = game::ToJson(record);
        values[kKey] = text;
        bool allValid = true;
        const std::string fileText = engine::PreferenceFileText(values, allValid);
        benchmark::DoNotOptimize(fileText.data());
    }
    ReportAllocations(state);
}
BENCHMARK_CAPTURE(SaveText, 200KB, 200 * kKilobyte)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(SaveText, 1400KB, 1400 * kKilobyte)->Unit(benchmark::kMicrosecond);

void LoadThroughStore(benchmark::State& state, std::size_t bytes) {
    const ScratchFolder folder;
    {
        engine::PreferenceStore store(folder.File());
        store.SetInt("sound", 1);
        store.SetInt("vibration", 0);
        store.SetString(kKey, game::ToJson(RecordOfSize(bytes)));
        if (!store.Save()) {
            state.SkipWithError("the preference store could not save");
            return;
        }
    }
    game::GameDataReadResult result;
    bench_support::TakeAllocationCount();
    for (auto _ : state) {
        const engine::PreferenceStore store(folder.File());
        result = game::GameDataFromJson(store.GetString(kKey));
        if (result.Kind != game::SavedTextKind::Record) {
            state.SkipWithError("the saved record did not read back");
            break;
        }
        benchmark::DoNotOptimize(result.Data.WorldData.TileConstructionList.data());
    }
    ReportAllocations(state);
    const game::GameData copy = result.Data;
    benchmark::DoNotOptimize(copy.Bag.Items.data());
    state.counters["record_allocs"] = static_cast<double>(bench_support::TakeAllocationCount());
    state.SetLabel(folder.Label());
}
BENCHMARK_CAPTURE(LoadThroughStore, 200KB, 200 * kKilobyte)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(LoadThroughStore, 1400KB, 1400 * kKilobyte)->Unit(benchmark::kMicrosecond);

void ToJson(benchmark::State& state, std::size_t bytes) {
    const game::GameData& record = RecordOfSize(bytes);
    std::size_t written = 0;
    bench_support::TakeAllocationCount();
    for (auto _ : state) {
        const std::string text = game::ToJson(record);
        written = text.size();
        benchmark::DoNotOptimize(text.data());
    }
    ReportAllocations(state);
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * written));
}
BENCHMARK_CAPTURE(ToJson, 200KB, 200 * kKilobyte)->Unit(benchmark::kMicrosecond);

void FromJson(benchmark::State& state, std::size_t bytes) {
    const std::string text = game::ToJson(RecordOfSize(bytes));
    bench_support::TakeAllocationCount();
    for (auto _ : state) {
        const game::GameDataReadResult result = game::GameDataFromJson(text);
        benchmark::DoNotOptimize(result.Data.Bag.Items.data());
    }
    ReportAllocations(state);
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * text.size()));
}
BENCHMARK_CAPTURE(FromJson, 200KB, 200 * kKilobyte)->Unit(benchmark::kMicrosecond);

void ReferenceWrite(benchmark::State& state, std::size_t bytes) {
    const std::string text = game::ToJson(RecordOfSize(bytes));
    rapidjson::Document document;
    document.Parse(text.data(), text.size());
    rapidjson::StringBuffer buffer;
    bench_support::TakeAllocationCount();
    for (auto _ : state) {
        buffer.Clear();
        rapidjson::Writer<rapidjson::StringBuffer> writer(buffer);
        document.Accept(writer);
        benchmark::DoNotOptimize(buffer.GetString());
    }
    ReportAllocations(state);
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * text.size()));
}
BENCHMARK_CAPTURE(ReferenceWrite, 200KB, 200 * kKilobyte)->Unit(benchmark::kMicrosecond);

void ReferenceParse(benchmark::State& state, std::size_t bytes) {
    const std::string text = game::ToJson(RecordOfSize(bytes));
    bench_support::TakeAllocationCount();
    for (auto _ : state) {
        rapidjson::Document document;
        document.Parse(text.data(), text.size());
        if (document.HasParseError()) {
            state.SkipWithError("the reference could not parse the record");
            break;
        }
        benchmark::DoNotOptimize(&document);
    }
    ReportAllocations(state);
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * text.size()));
}
BENCHMARK_CAPTURE(ReferenceParse, 200KB, 200 * kKilobyte)->Unit(benchmark::kMicrosecond);

} // namespace

BENCHMARK_MAIN();
