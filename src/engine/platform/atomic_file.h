#pragma once

#include <chrono>
#include <filesystem>
#include <functional>
#include <string>
#include <string_view>

namespace engine {

// Points inside WriteFileAtomically at which a test may stop the write, as if the process had died there.
enum class WriteStage {
    TemporaryCreated, // the temporary file exists, still empty
    TemporaryWritten, // the temporary file holds every byte and is synced and closed; the target is untouched
    Renamed,          // the temporary file has replaced the target; the folder is not yet synced
};

[[nodiscard]] const char* ToString(WriteStage stage);

// Asked after each stage; returning false stops the write right there and leaves the disk exactly as it is
// at that moment (a leftover temporary file included), which is what a crash would leave. Tests only.
using WriteStageHook = std::function<bool(WriteStage)>;

struct AtomicWriteResult {
    bool ok = false;
    // Why it failed, naming the path. On success it is empty, or holds a warning when the folder could not
    // be synced (the new contents are in place, but the rename might not survive a power loss).
    std::string error;

    explicit operator bool() const { return ok; }
};

// Replaces `file` with `contents` so that a crash at any moment leaves either the old file or the new one,
// never a torn one: the bytes go to a fresh temporary file in the same folder (named
// AtomicTemporaryPrefix(file) + 6 random characters), which is fsynced, renamed over `file`, and then the
// folder is fsynced so the rename itself is durable. The folder must exist.
// On failure the target is untouched and the temporary file is removed (except when a hook stopped the
// write). The new file has mode 0600: it holds the player's data.
// POSIX only (Linux and Android). Assumes one writer per target at a time.
[[nodiscard]] AtomicWriteResult WriteFileAtomically(const std::filesystem::path& file, std::string_view contents,
                                                    const WriteStageHook& hook = {});

// "prefs.json.tmp." for .../prefs.json: the name every temporary file of that target starts with.
[[nodiscard]] std::string AtomicTemporaryPrefix(const std::filesystem::path& file);

// Removes temporary files of `file` left by interrupted writes whose last change is at least `minimumAge`
// old; younger ones may belong to a write under way in another process and are left alone.
// Returns how many were removed. Never throws; failures are skipped.
int RemoveStaleTemporaries(const std::filesystem::path& file, std::chrono::seconds minimumAge);

// The folder `file` sits in; "." for a bare file name.
[[nodiscard]] std::filesystem::path FolderOf(const std::filesystem::path& file);

// fsyncs a folder so that renames and creations inside it survive a power loss. Returns false and fills
// `error` when it could not.
[[nodiscard]] bool SyncDirectory(const std::filesystem::path& directory, std::string& error);

} // namespace engine
