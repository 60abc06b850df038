// Opens the preference store on a file holding any bytes. Whatever the store keeps must come back
// the same after a save and a fresh open, and a file it cannot read must be kept aside byte for
// byte: it may be the player's only copy of their game.

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>

#include "engine/core/log.h"
#include "engine/platform/preference_store.h"
#include "support/test_support.h"

namespace {

using test_support::ReadFile;

// One folder for the whole run, emptied before each input so that files moved aside do not pile up.
const test_support::TempFolder& Folder() {
    static const test_support::TempFolder folder;
    return folder;
}

void EmptyFolder(const std::filesystem::path& folder) {
    for (const auto& entry : std::filesystem::directory_iterator(folder)) {
        std::filesystem::remove_all(entry.path());
    }
}

// What the store holds, as the text it saves: the text is a function of the keys and values alone.
std::string SavedText(engine::PreferenceStore& store) {
    if (!store.Save()) {
        __builtin_trap();
    }
    return ReadFile(store.File());
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    // Every damaged input logs warnings; on stderr they would bury the fuzzer's own report.
    engine::Log::SetStderrEnabled(false);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* bytes, std::size_t size) {
    const std::string_view input(reinterpret_cast<const char*>(bytes), size);
    EmptyFolder(Folder().Path());
    const std::filesystem::path file = Folder() / "prefs.json";
    test_support::WriteFile(file, input);

    // One store at a time: a store may hold the folder for as long as it is open.
    std::string first;
    {
        engine::PreferenceStore store(file);
        if (!store.MovedAsideFile().empty() && ReadFile(store.MovedAsideFile()) != input) {
            __builtin_trap();
        }
        first = SavedText(store);
    }
    engine::PreferenceStore reopened(file);
    if (!reopened.MovedAsideFile().empty() || SavedText(reopened) != first) {
        __builtin_trap();
    }
    return 0;
}
