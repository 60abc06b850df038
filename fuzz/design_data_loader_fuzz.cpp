// Loads design data made from any text. The input is up to five files' texts separated by form feeds,
// in the order of ContentFiles (text after a fifth form feed is ignored); files the input has no part
// for keep the default content, so an input without a form feed changes items.json alone. A load
// either succeeds without errors or fails with at least one, and never crashes.

#include <array>
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>

#include "content/content_folder.h"
#include "content/design_data_loader.h"
#include "engine/core/log.h"
#include "support/test_support.h"

namespace {

// Items first: every other file names items, so changing it reaches the most checks.
constexpr std::array<std::string_view, 5> ContentFiles{"items.json", "upgrades.json", "weapons.json",
                                                       "map_objects.json", "harvestables.json"};
constexpr char Separator = '\f';

// A copy of the default content; each input overwrites some of its files and puts them back after.
struct ContentCopy {
    ContentCopy() {
        for (std::size_t index = 0; index < ContentFiles.size(); ++index) {
            originals[index] = test_support::ReadFile(content::DefaultContentFolder() / ContentFiles[index]);
            Write(index, originals[index]);
        }
    }

    void Write(std::size_t index, std::string_view text) const {
        test_support::WriteFile(folder.Path() / ContentFiles[index], text);
    }

    test_support::TempFolder folder;
    std::array<std::string, ContentFiles.size()> originals;
};

const ContentCopy& Content() {
    static const ContentCopy copy;
    return copy;
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    // Every damaged input logs errors; on stderr they would bury the fuzzer's own report.
    engine::Log::SetStderrEnabled(false);
    Content();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* bytes, std::size_t size) {
    const ContentCopy& content = Content();
    std::string_view rest(reinterpret_cast<const char*>(bytes), size);
    std::size_t parts = 0;
    for (bool more = true; more && parts < ContentFiles.size(); ++parts) {
        const std::size_t end = rest.find(Separator);
        content.Write(parts, rest.substr(0, end));
        more = end != std::string_view::npos;
        rest.remove_prefix(more ? end + 1 : rest.size());
    }

    const content::DesignDataLoadResult result = content::LoadDesignData(content.folder.Path());
    if (result.Succeeded() != result.Errors.empty()) {
        __builtin_trap();
    }
    for (std::size_t index = 0; index < parts; ++index) {
        content.Write(index, content.originals[index]);
    }
    return 0;
}
