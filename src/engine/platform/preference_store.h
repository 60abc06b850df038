#pragma once

#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <variant>

#include "engine/core/event.h"
#include "engine/platform/atomic_file.h"
#include "engine/platform/folder_lock.h"

namespace engine {

// The game's key-value preference store: text and whole-number values under text keys, kept in memory and
// written to one JSON file, an object from key to value, on Save(). The shared store lives in
// DataDirectory()/"prefs.json"; the saved game sits in it under "GameData", and "sound" and "vibration"
// hold 1 or 0.
//
// Loading never destroys what the player had: a file that cannot be read or is not a JSON object is moved
// aside to "<name>.corrupt-<UTC stamp>" (see MovedAsideFile) with a logged warning and the store starts
// empty; a value of a type the store never writes (arrays, objects, fractions, booleans, null, whole
// numbers outside int) is dropped from its key and its JSON text kept as a text under a KeepAside key,
// with a logged warning naming both.
// Saving is atomic (WriteFileAtomically): after a crash at any moment the file holds the old contents or
// the new, never a mix.
//
// One game process per folder: the store holds the folder's FolderLock from load (or, for a folder that
// does not exist yet, from its first save) until it is destroyed. A store whose folder another process
// holds reads nothing and never saves (InUseElsewhere). Holding the lock, the store knows no one else can
// be writing, so every temporary file a dead writer left is removed at load. Stores of one process on one
// folder share its lock. Main thread only; a caller on another thread must exclude the main thread itself.
class PreferenceStore {
public:
    // Locks the folder if it exists and reads the file if present; with the lock held, temporary files left
    // by interrupted saves are removed.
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

    // How many kept-aside copies of one key are kept; the oldest beyond that are deleted.
    static constexpr int KeptCopies = 3;
    // Keeps `text` under a fresh "<key>.corrupt-<UTC stamp>" key (with "-1", "-2" ... within one second),
    // deletes that key's oldest copies beyond KeptCopies, and returns the key used. Written by the next Save.
    std::string KeepAside(const std::string& key, const std::string& text);

    // Writes every value to the file, changed or not, creating the folder if needed. Returns false, with an
    // error logged, LastError set and OnSaveFailed raised, when the write failed; the file then still holds
    // what it held before.
    bool Save();
    // Why the last Save failed, naming the path; empty after a Save that worked (and before any).
    [[nodiscard]] const std::string& LastError() const { return lastError; }
    // Raised with the reason each time a Save fails.
    [[nodiscard]] Event<const std::string&>& OnSaveFailed() { return onSaveFailed; }

    // True when another process held the folder at load: this store read nothing and refuses to save.
    [[nodiscard]] bool InUseElsewhere() const { return !lockedOutReason.empty(); }

    [[nodiscard]] const std::filesystem::path& File() const { return file; }
    // Where an unreadable file found at load was moved; empty when there was none.
    [[nodiscard]] const std::filesystem::path& MovedAsideFile() const { return movedAside; }

    // Passed to every later Save's WriteFileAtomically, to stop a save midway as a crash would.
    void SetWriteHookForTesting(WriteStageHook hook) { writeHook = std::move(hook); }

private:
    using Value = std::variant<std::string, int>;

    void Load();
    // Takes the folder's lock if it is free; true when the store may read and write it.
    bool TakeLock();
    // A value of a type the store never writes, as `json`, is kept aside instead of lost.
    void KeepDroppedValue(const std::string& key, const std::string& json, const std::string& kind);
    bool Fail(std::string reason);
    // Renames the unreadable file out of the way, logging why and what happens next. On failure, logs and
    // keeps the file protected from Save.
    bool MoveAside(std::string reason, std::string_view consequence);

    std::filesystem::path file;
    std::map<std::string, Value, std::less<>> values;
    std::filesystem::path movedAside;
    // An unreadable file that could not be moved aside is still at `file`; Save retries the move first and
    // refuses to write over it.
    bool unreadableInPlace = false;
    std::string unreadableReason;
    WriteStageHook writeHook;
    std::shared_ptr<const FolderLock> lock;
    // Set when another process holds the folder: why this store neither reads nor saves.
    std::string lockedOutReason;
    std::string lastError;
    Event<const std::string&> onSaveFailed;
};

} // namespace engine
