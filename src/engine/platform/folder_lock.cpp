#include "engine/platform/folder_lock.h"

#include <cerrno>
#include <cstring>
#include <map>
#include <mutex>

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace engine {

namespace {

// Never destroyed: the shared preference store is a static too and may let go of its lock at exit,
// after statics made later than it are gone.
std::mutex& HeldMutex() {
    static auto* mutex = new std::mutex;
    return *mutex;
}

} // namespace

// flock locks belong to an open file description, so a second open of the same folder in this process
// would be refused like another process; it shares the held lock instead.
std::map<FolderLock::Identity, std::weak_ptr<const FolderLock>>& FolderLock::Held() {
    static auto* held = new std::map<Identity, std::weak_ptr<const FolderLock>>;
    return *held;
}

FolderLock::Attempt FolderLock::Acquire(const std::filesystem::path& folder) {
    const int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) {
        return {nullptr, false, "cannot open the folder " + folder.string() + ": " + std::strerror(errno)};
    }
    struct stat status {};
    if (::fstat(fd, &status) != 0) {
        const int error = errno;
        ::close(fd);
        return {nullptr, false, "cannot inspect the folder " + folder.string() + ": " + std::strerror(error)};
    }
    const Identity identity{static_cast<unsigned long long>(status.st_dev),
                            static_cast<unsigned long long>(status.st_ino)};

    const std::lock_guard guard(HeldMutex());
    auto& held = Held();
    if (const auto found = held.find(identity); found != held.end()) {
        if (std::shared_ptr<const FolderLock> shared = found->second.lock()) {
            ::close(fd);
            return {std::move(shared), false, {}};
        }
    }
    while (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
        if (errno == EINTR) {
            continue;
        }
        const int error = errno;
        ::close(fd);
        if (error == EWOULDBLOCK) {
            return {nullptr, true, "another game is using " + folder.string()};
        }
        return {nullptr, false, "cannot lock the folder " + folder.string() + ": " + std::strerror(error)};
    }
    std::shared_ptr<const FolderLock> lock(new FolderLock(fd, identity));
    held[identity] = lock;
    return {std::move(lock), false, {}};
}

FolderLock::~FolderLock() {
    const std::lock_guard guard(HeldMutex());
    auto& held = Held();
    if (const auto found = held.find(identity); found != held.end() && found->second.expired()) {
        held.erase(found);
    }
    // Closing the only descriptor releases the lock.
    ::close(fd);
}

} // namespace engine
