#include "engine/platform/preference_store.h"
#include "engine/platform/corrupt_file.h"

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

// Temporary files younger than this may belong to a save under way in another process (tests share a
// data directory); older ones are leftovers of an interrupted save.
constexpr std::chrono::seconds StaleTemporaryAge{600};


constexpr std::string_view LoadConsequence = "starting with empty preferences";

std::unique_ptr<PreferenceStore>& SharedSlot() {
    static std::unique_ptr<PreferenceStore> slot;
    return slot;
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
    bytes.reserve(static_cast<std::size_t>(size) + JsonDocument::Padding);
    bytes.resize(static_cast<std::size_t>(size));
    in.seekg(0);
    // Saves replace the file by renaming, never write into it, so its size holds while it is read.
    if (!in.read(bytes.data(), size)) {
        reason = "read error";
        return {};
    }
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

void PreferenceStore::DeleteAll() { values.clear(); }

void PreferenceStore::Load() {
    if (const int removed = RemoveStaleTemporaries(file, StaleTemporaryAge); removed > 0) {
        Log::Info("removed " + std::to_string(removed) + " temporary file(s) left by an interrupted save of " +
                  file.string());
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
    if (!ReadPreferenceFileText(text, file.string(), values, reason)) {
        MoveAside(reason, LoadConsequence);
    }
}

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
    const std::filesystem::path folder = target.parent_path();
    // Best effort: a lost rename after a power cut only means the file is found unreadable again.
    (void)SyncDirectory(folder.empty() ? std::filesystem::path(".") : folder, syncError);
    Log::Warning("preferences file " + file.string() + " is unreadable (" + reason + "); moved it aside to " +
                 target.string() + "; " + std::string(consequence));
    return true;
}

bool PreferenceStore::Save() {
    if (unreadableInPlace && PathTaken(file) && !MoveAside(unreadableReason, "saving the current preferences")) {
        Log::Error("cannot save preferences to " + file.string() +
                   ": the unreadable file there could not be moved aside");
        return false;
    }
    unreadableInPlace = false;

    if (const std::filesystem::path folder = file.parent_path(); !folder.empty()) {
        std::error_code error;
        std::filesystem::create_directories(folder, error);
        if (error) {
            Log::Error("cannot save preferences to " + file.string() + ": cannot create " + folder.string() + ": " +
                       error.message());
            return false;
        }
    }

    bool allValid = true;
    const std::string text = PreferenceFileText(values, allValid);
    if (!allValid) {
        // Saving the rest beats losing every value.
        Log::Warning("preferences " + file.string() + ": a key or text is not valid UTF-8; its bad bytes are saved "
                     "as U+FFFD");
    }

    const AtomicWriteResult result = WriteFileAtomically(file, text, writeHook);
    if (!result) {
        Log::Error("cannot save preferences to " + file.string() + ": " + result.error +
                   "; the previous file is unchanged");
        return false;
    }
    if (!result.error.empty()) {
        Log::Warning("preferences saved to " + file.string() + ", but " + result.error);
    }
    return true;
}

} // namespace engine
