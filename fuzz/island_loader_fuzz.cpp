// Loads the islands from any text, against the default design data. The input is up to two island
// files' texts separated by a form feed (text after a second form feed is ignored), so that what joins
// islands (boat routes, names, indices) is reached as well as what one file holds. A load either
// fails with at least one error and no island, or succeeds with islands whose indices run 0, 1, 2 ...
// in order; it never crashes.

#include <array>
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <string_view>

#include "content/content_folder.h"
#include "content/design_data_loader.h"
#include "content/island_loader.h"
#include "engine/core/log.h"
#include "support/test_support.h"

namespace {

constexpr std::array<std::string_view, 2> IslandFiles{"islands/a.json", "islands/b.json"};
constexpr char Separator = '\f';

// The default design data, read once, and a content folder of this process whose island files each
// input overwrites.
struct Fixture {
    Fixture() { std::filesystem::create_directories(folder / "islands"); }

    test_support::TempFolder folder;
    std::unique_ptr<content::DesignData> design = content::LoadDesignData(content::DefaultContentFolder()).Data;
};

Fixture& Shared() {
    static Fixture fixture;
    return fixture;
}

bool IndicesRunInOrder(const content::IslandsLoadResult& result) {
    for (std::size_t position = 0; position < result.Islands.size(); ++position) {
        if (result.Islands[position].Index != static_cast<std::int32_t>(position)) {
            return false;
        }
    }
    return true;
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    // Every damaged input logs errors; on stderr they would bury the fuzzer's own report.
    engine::Log::SetStderrEnabled(false);
    if (!Shared().design) {
        __builtin_trap();
    }
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* bytes, std::size_t size) {
    const Fixture& fixture = Shared();
    std::string_view rest(reinterpret_cast<const char*>(bytes), size);
    bool more = true;
    for (const std::string_view name : IslandFiles) {
        const std::filesystem::path file = fixture.folder.Path() / name;
        if (!more) {
            std::filesystem::remove(file);
            continue;
        }
        const std::size_t end = rest.find(Separator);
        test_support::WriteFile(file, rest.substr(0, end));
        more = end != std::string_view::npos;
        rest.remove_prefix(more ? end + 1 : rest.size());
    }

    const content::IslandsLoadResult result = content::LoadIslands(fixture.folder.Path(), *fixture.design);
    const bool consistent =
        result.Succeeded() ? !result.Islands.empty() && IndicesRunInOrder(result) : result.Islands.empty();
    if (!consistent) {
        __builtin_trap();
    }
    return 0;
}
