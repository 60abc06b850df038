#pragma once

#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <variant>

#include "engine/platform/atomic_file.h"
#include "engine/platform/preference_file_text.h"

namespace engine {

// The game's key-value preference store: text and whole-number values under text keys, kept in memory and
// written to one JSON file, an object from key to value, on Save(). The shared store lives in
// DataDirectory()/"prefs.json"; the saved game sits in it under "GameData", and "sound" and "vibration"
// hold 1 or 0.
//
// Loading never destroys what the player had: a file that cannot be read or is not a JSON object is moved
// aside to "<name>.corrupt-<UTC stamp>" (see MovedAsideFile) with a logged warning and the store starts
// empty; values of a type the store never writes (arrays, objects, fractions, booleans, null, whole
// numbers outside int) are dropped with a logged warning.
// Saving is atomic (WriteFileAtomically): after a crash at any moment the file holds the old contents or
// the new, never a mix. Main thread only.
class PreferenceStore {
public:
    // Reads the file if present. Temporary files left by interrupted saves are ignored; stale ones are removed.
    explicit PreferenceStore(std::filesystem::path file);

    PreferenceStore(const PreferenceStore&) = delete;
    PreferenceStore& operator=(const PreferenceStore&) = delete;

    // Opened on DataDirectory()/"prefs.json" at the first call. A reference stays valid until the next
    // SetSharedForTesting.
    static PreferenceStore& Shared();
    // Replaces the shared store; nullptr goes back to opening the default file at the next Shared().
    static void SetSharedForTesting(std::unique_ptr<PreferenceStore> store);

    // True for a key holding a value of either type.
    [[nodiscard]] bool HasKey(const std::string& key) const;
    // The fallback when the key is missing or holds a whole number.
    [[nodiscard]] std::string GetString(const std::string& key, const std::string& fallback = "") const;
    void SetString(const std::string& key, const std::string& value);
    // The fallback when the key is missing or holds a text.
    [[nodiscard]] int GetInt(const std::string& key, int fallback = 0) const;
    void SetInt(const std::string& key, int value);
    void DeleteKey(const std::string& key);
    void DeleteAll();

    // Writes every value to the file, changed or not, creating the folder if needed. Returns false, with an
    // error logged, when the write failed; the file then still holds what it held before.
    bool Save();

    [[nodiscard]] const std::filesystem::path& File() const { return file; }
    // Where an unreadable file found at load was moved; empty when there was none.
    [[nodiscard]] const std::filesystem::path& MovedAsideFile() const { return movedAside; }

    // Passed to every later Save's WriteFileAtomically, to stop a save midway as a crash would.
    void SetWriteHookForTesting(WriteStageHook hook) { writeHook = std::move(hook); }

private:
    void Load();
    // Renames the unreadable file out of the way, logging why and what happens next. On failure, logs and
    // keeps the file protected from Save.
    bool MoveAside(std::string reason, std::string_view consequence);

    std::filesystem::path file;
    PreferenceValues values;
    std::filesystem::path movedAside;
    // An unreadable file that could not be moved aside is still at `file`; Save retries the move first and
    // refuses to write over it.
    bool unreadableInPlace = false;
    std::string unreadableReason;
    WriteStageHook writeHook;
};

} // namespace engine
