#pragma once

#include <memory>

#include "engine/platform/preference_store.h"
#include "support/test_support.h"

namespace test_support {

// Points the shared preference store at a file in a scratch folder for the life of a test.
class ScopedPreferenceStore {
public:
    ScopedPreferenceStore() { Reopen(); }
    ~ScopedPreferenceStore() { engine::PreferenceStore::SetSharedForTesting(nullptr); }
    ScopedPreferenceStore(const ScopedPreferenceStore&) = delete;
    ScopedPreferenceStore& operator=(const ScopedPreferenceStore&) = delete;

    [[nodiscard]] engine::PreferenceStore& Store() { return engine::PreferenceStore::Shared(); }
    [[nodiscard]] std::filesystem::path File() const { return folder / "prefs.json"; }
    // A fresh store on the same file, as the next launch of the game would see it.
    void Reopen() { engine::PreferenceStore::SetSharedForTesting(std::make_unique<engine::PreferenceStore>(File())); }

private:
    TempFolder folder;
};

} // namespace test_support
