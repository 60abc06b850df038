#pragma once

#include <filesystem>
#include <map>
#include <memory>
#include <string>

namespace engine {

// An advisory lock on a folder (flock on the folder itself, so it creates nothing), held while the
// returned object lives, to keep a second game process off the same saved data. The kernel drops it when
// the process dies, so a crash never leaves the folder locked.
//
// Within one process, every holder of the same folder shares one lock: tests open several stores on one
// folder, and a process cannot be a second game to itself. Other processes are refused.
class FolderLock {
public:
    struct Attempt {
        // Set when the lock is held.
        std::shared_ptr<const FolderLock> lock;
        // True when another process holds it; otherwise a missing lock means the folder could not be
        // opened (see error), which is no one else's save.
        bool heldElsewhere = false;
        std::string error;
    };

    // Never blocks: the game is either alone on the folder or must not start.
    [[nodiscard]] static Attempt Acquire(const std::filesystem::path& folder);

    ~FolderLock();
    FolderLock(const FolderLock&) = delete;
    FolderLock& operator=(const FolderLock&) = delete;

private:
    struct Identity {
        unsigned long long device = 0;
        unsigned long long inode = 0;
        auto operator<=>(const Identity&) const = default;
    };

    FolderLock(int fd, Identity identity) : fd(fd), identity(identity) {}
    // The locks this process holds, by folder identity.
    static std::map<Identity, std::weak_ptr<const FolderLock>>& Held();

    int fd;
    Identity identity;
};

} // namespace engine
