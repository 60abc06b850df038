/*
 * Holds the preferences in a map between one read at construction and explicit saves. Construction
 * takes the folder lock, then reads and parses the file; a file that fails either step is moved
 * aside, and values of foreign types go back into the map as texts through KeepAside. Getters and
 * setters touch the map alone, so a change outlasts the store only once Save has written it. What
 * load finds steers later saves: lockedOutReason stops them, unreadableInPlace makes them retry
 * the move, and a null lock makes them try to take it.
 */
#include "engine/platform/preference_store.h"
#include "engine/platform/corrupt_file.h"

#include <algorithm>
#include <charconv>
#include <vector>
#include <fstream>
#include <string>
#include <string_view>
#include <system_error>
#include <utility>

#include "engine/core/log.h"
#include "engine/platform/data_directory.h"
#include "engine/platform/date_time.h"
#include "engine/platform/json_document.h"
#include "engine/platform/preference_file_text.h"

namespace engine {

namespace {


constexpr std::string_view LoadConsequence = "starting with empty preferences";

// Built on first use and destroyed at exit, along with the store in it and that store's hold on
// the lock.
std::unique_ptr<PreferenceStore>& SharedSlot() {
    static std::unique_ptr<PreferenceStore> slot;
    return slot;
}

// Where a kept copy's name, "<prefix><UTC stamp>" or "<prefix><UTC stamp>-<n>", falls in time: stamps
// compare as text, the suffixes as numbers.
std::pair<std::string_view, int> CopyOrder(std::string_view name, std::size_t prefixSize) {
    // A name without a suffix counts as 0 and so comes before "-1" of the same stamp. The returned
    // view points into `name`.
    const std::string_view rest = name.substr(prefixSize);
    const std::size_t dash = rest.find('-');
    if (dash == std::string_view::npos) {
        return {rest, 0};
    }
    int suffix = 0;
    std::from_chars(rest.data() + dash + 1, rest.data() + rest.size(), suffix);
    return {rest.substr(0, dash), suffix};
}

// The file's bytes, with the spare capacity that lets the parser read them in place; or empty with
// `reason` set when the file cannot be read.
std::string ReadWhole(const std::filesystem::path& path, std::string& reason) {
    std::error_code error;
    if (!std::filesystem::is_regular_file(path, error)) {
        reason = error ? error.message() : "not a regular file";
        return {};
    }
    std::ifstream in(path, std::ios::binary | std::ios::ate);
    const std::streamoff size = in.tellg();
    if (!in || size < 0) {
        reason = "cannot be opened";
        return {};
    }
    std::string bytes;
    // Reserving before resizing leaves the Padding bytes spare behind the text; without them the
    // parser works from a copy.
    bytes.reserve(static_cast<std::size_t>(size) + JsonDocument::Padding);
    bytes.resize(static_cast<std::size_t>(size));
    in.seekg(0);
    // Saves replace the file by renaming, never write into it, so its size holds while it is read.
    if (!in.read(bytes.data(), size)) {
        reason = "read error";
        return {};
    }
    // An empty file also returns empty bytes but sets no reason, so callers test `reason`, not the
    // bytes.
    return bytes;
}

} // namespace

PreferenceStore::PreferenceStore(std::filesystem::path file) : file(std::move(file)) { Load(); }

PreferenceStore& PreferenceStore::Shared() {
    std::unique_ptr<PreferenceStore>& slot = SharedSlot();
    if (!slot) {
        slot = std::make_unique<PreferenceStore>(DataDirectory() / "prefs.json");
    }
    return *slot;
}

// The old store is destroyed here without saving, so its unsaved changes are lost.
void PreferenceStore::SetSharedForTesting(std::unique_ptr<PreferenceStore> store) { SharedSlot() = std::move(store); }

bool PreferenceStore::HasKey(const std::string& key) const { return values.contains(key); }

std::string PreferenceStore::GetString(const std::string& key, const std::string& fallback) const {
    const auto found = values.find(key);
    if (found == values.end()) {
        return fallback;
    }
    const std::string* text = std::get_if<std::string>(&found->second);
    return text != nullptr ? *text : fallback;
}

// Replaces a value of either type: after SetString on a key that held a number, GetInt returns its
// fallback.
void PreferenceStore::SetString(const std::string& key, const std::string& value) { values[key] = value; }

int PreferenceStore::GetInt(const std::string& key, int fallback) const {
    const auto found = values.find(key);
    if (found == values.end()) {
        return fallback;
    }
    const int* number = std::get_if<int>(&found->second);
    return number != nullptr ? *number : fallback;
}

void PreferenceStore::SetInt(const std::string& key, int value) { values[key] = value; }

void PreferenceStore::DeleteKey(const std::string& key) { values.erase(key); }

// Kept-aside copies are ordinary keys and go too.
void PreferenceStore::DeleteAll() { values.clear(); }

std::string PreferenceStore::KeepAside(const std::string& key, const std::string& text) {
    const std::string prefix = key + ".corrupt-";
    std::vector<std::string_view> copies;
    // Keys with a common prefix lie side by side in the map, so the walk stops at the first that
    // lacks it. Map order is text order, which puts "-10" before "-2", hence the sort below.
    for (auto entry = values.lower_bound(prefix); entry != values.end() && entry->first.starts_with(prefix); ++entry) {
        copies.push_back(entry->first);
    }
    const auto older = [&prefix](std::string_view a, std::string_view b) {
        return CopyOrder(a, prefix.size()) < CopyOrder(b, prefix.size());
    };
    std::sort(copies.begin(), copies.end(), older);
    // The new copy's name sorts after every older copy, so that it is never the one pruned first; only a
    // clock set back past the newest copy gets a name that sorts among them.
    std::string kept = StampedCorruptName(key, [&](const std::string& name) {
        return values.contains(name) || (!copies.empty() && !older(copies.back(), name));
    });
    if (kept.empty()) {
        kept = StampedCorruptName(key, [this](const std::string& name) { return values.contains(name); });
    }
    // The oldest go first; the new copy is never among them.
    const std::size_t remove = copies.size() >= KeptCopies ? copies.size() - (KeptCopies - 1) : 0;
    // Copied because erasing an entry destroys the key its view points into. With 5 copies found,
    // 5 - (3 - 1) = 3 go, and the 2 left plus the new one make KeptCopies.
    std::vector<std::string> removed(copies.begin(), copies.begin() + static_cast<std::ptrdiff_t>(remove));
    for (const std::string& name : removed) {
        values.erase(name);
    }
    values[kept] = text;
    return kept;
}

void PreferenceStore::KeepDroppedValue(const std::string& key, const std::string& json, const std::string& kind) {
    // Stored as a text, [1,2] becomes the string "[1,2]", which the next load accepts. Only the
    // map changes here, so until a Save the file keeps the original value and each load repeats
    // this.
    const std::string kept = KeepAside(key, json);
    Log::Warning("preferences " + file.string() + ": dropped key \"" + key + "\", its value is " + kind +
                 ", which the store never writes; its JSON text is kept as a text under \"" + kept + "\"");
}

bool PreferenceStore::TakeLock() {
    const std::filesystem::path folder = FolderOf(file);
    std::error_code error;
    if (!std::filesystem::is_directory(folder, error)) {
        // Nothing to read; the first save creates the folder and locks it then.
        return true;
    }
    FolderLock::Attempt attempt = FolderLock::Acquire(folder);
    // Held by another process, the folder shuts this store out for its whole life, as nothing
    // clears lockedOutReason again.
    if (attempt.heldElsewhere) {
        lockedOutReason = attempt.error;
        Log::Error("preferences " + file.string() + ": " + attempt.error +
                   "; this process neither reads nor saves them");
        return false;
    }
    lock = std::move(attempt.lock);
    // Returning here skips the clean-up below: without the lock, a temporary file may belong to a
    // live writer.
    if (!lock) {
        Log::Warning("preferences " + file.string() + ": " + attempt.error + "; going on without the lock");
        return true;
    }
    // Only a holder of the lock writes here, so every temporary file is a dead writer's.
    if (const int removed = RemoveStaleTemporaries(file, std::chrono::seconds{0}); removed > 0) {
        Log::Info("removed " + std::to_string(removed) + " temporary file(s) left by an interrupted save of " +
                  file.string());
    }
    return true;
}

void PreferenceStore::Load() {
    if (!TakeLock()) {
        return;
    }
    if (!PathTaken(file)) {
        return;
    }
    std::string reason;
    const std::string text = ReadWhole(file, reason);
    if (!reason.empty()) {
        MoveAside(reason, LoadConsequence);
        return;
    }
    std::vector<DroppedPreference> dropped;
    if (!ReadPreferenceFileText(text, values, dropped, reason)) {
        MoveAside(reason, LoadConsequence);
        return;
    }
    // Done after the whole file is in the map, so that KeepAside sees the copies already saved in
    // it when it names and prunes.
    for (const DroppedPreference& value : dropped) {
        KeepDroppedValue(value.Key, value.Json, std::string(value.Kind));
    }
}

// `reason` is a copy, which matters when Save passes unreadableReason: that member is cleared
// before the warning at the end uses the text.
bool PreferenceStore::MoveAside(std::string reason, std::string_view consequence) {
    const auto [target, error] = MoveCorruptFileAside(file);
    if (error) {
        unreadableInPlace = true;
        Log::Error("preferences file " + file.string() + " is unreadable (" + reason + ") and could not be moved to " +
                   target.string() + " (" + error.message() + "); it will not be overwritten until it can be");
        unreadableReason = std::move(reason);
        return false;
    }
    unreadableInPlace = false;
    unreadableReason.clear();
    movedAside = target;
    std::string syncError;
    // Best effort: a lost rename after a power cut only means the file is found unreadable again.
    (void)SyncDirectory(FolderOf(target), syncError);
    Log::Warning("preferences file " + file.string() + " is unreadable (" + reason + "); moved it aside to " +
                 target.string() + "; " + std::string(consequence));
    return true;
}

bool PreferenceStore::Fail(std::string reason) {
    Log::Error("cannot save preferences to " + file.string() + ": " + reason + "; the previous file is unchanged");
    // Set before the event so that a handler calling LastError sees this failure.
    lastError = std::move(reason);
    onSaveFailed.Invoke(lastError);
    return false;
}

// The order matters: nothing on disk is touched while another process holds the folder, the
// unreadable file leaves before its name is reused, and the folder must exist before it can be
// locked.
bool PreferenceStore::Save() {
    if (!lockedOutReason.empty()) {
        return Fail(lockedOutReason);
    }
    // If the file has vanished since load, PathTaken is false and there is nothing to move.
    if (unreadableInPlace && PathTaken(file) && !MoveAside(unreadableReason, "saving the current preferences")) {
        return Fail("the unreadable file there could not be moved aside");
    }
    unreadableInPlace = false;

    if (const std::filesystem::path folder = file.parent_path(); !folder.empty()) {
        std::error_code error;
        std::filesystem::create_directories(folder, error);
        if (error) {
            return Fail("cannot create " + folder.string() + ": " + error.message());
        }
    }
    // Null when the folder was missing at load or locking failed then; if locking fails again, the
    // save still goes ahead.
    if (!lock) {
        FolderLock::Attempt attempt = FolderLock::Acquire(FolderOf(file));
        if (attempt.heldElsewhere) {
            // Another game started on the new folder first; its saves win.
            lockedOutReason = attempt.error;
            return Fail(lockedOutReason);
        }
        lock = std::move(attempt.lock);
    }

    // Has to start true: PreferenceFileText only ever turns it false.
    bool allValid = true;
    const std::string text = PreferenceFileText(values, allValid);
    if (!allValid) {
        // Saving the rest beats losing every value.
        Log::Warning("preferences " + file.string() + ": a key or text is not valid UTF-8; its bad bytes are saved "
                     "as U+FFFD");
    }

    const AtomicWriteResult result = WriteFileAtomically(file, text, writeHook);
    if (!result) {
        return Fail(result.error);
    }
    lastError.clear();
    // A successful result can still carry an error text; the values are written by then, so this
    // is a warning and Save returns true.
    if (!result.error.empty()) {
        Log::Warning("preferences saved to " + file.string() + ", but " + result.error);
    }
    return true;
}

} // namespace engine
