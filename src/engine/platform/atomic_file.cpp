#include "engine/platform/atomic_file.h"

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <system_error>
#include <vector>

#include <fcntl.h>
#include <unistd.h>

namespace engine {

namespace {

std::string Describe(const std::string& what, const std::filesystem::path& path, int error) {
    return what + " " + path.string() + ": " + std::strerror(error);
}

// Writes every byte, retrying short writes and interrupted calls. Returns 0 or the errno.
int WriteAll(int fd, std::string_view contents) {
    const char* data = contents.data();
    std::size_t left = contents.size();
    while (left > 0) {
        const ssize_t written = ::write(fd, data, left);
        if (written < 0) {
            if (errno == EINTR) {
                continue;
            }
            return errno;
        }
        data += written;
        left -= static_cast<std::size_t>(written);
    }
    return 0;
}

int SyncFd(int fd) {
    while (::fsync(fd) != 0) {
        if (errno != EINTR) {
            return errno;
        }
    }
    return 0;
}

} // namespace

std::filesystem::path FolderOf(const std::filesystem::path& file) {
    std::filesystem::path folder = file.parent_path();
    return folder.empty() ? std::filesystem::path(".") : folder;
}

const char* ToString(WriteStage stage) {
    switch (stage) {
    case WriteStage::TemporaryCreated: return "temporary created";
    case WriteStage::TemporaryWritten: return "temporary written";
    case WriteStage::Renamed: return "renamed";
    }
    return "?";
}

std::string AtomicTemporaryPrefix(const std::filesystem::path& file) { return file.filename().string() + ".tmp."; }

AtomicWriteResult WriteFileAtomically(const std::filesystem::path& file, std::string_view contents,
                                      const WriteStageHook& hook) {
    const std::filesystem::path folder = FolderOf(file);
    const auto stopped = [&hook](WriteStage stage) { return hook && !hook(stage); };
    const auto stoppedResult = [](WriteStage stage) {
        return AtomicWriteResult{false, std::string("write stopped by the test hook at stage: ") + ToString(stage)};
    };

    // mkostemp wants a writable template ending in XXXXXX and creates the file exclusively, mode 0600.
    const std::string pattern = (folder / (AtomicTemporaryPrefix(file) + "XXXXXX")).string();
    std::vector<char> name(pattern.begin(), pattern.end());
    name.push_back('\0');
    const int fd = ::mkostemp(name.data(), O_CLOEXEC);
    if (fd < 0) {
        return {false, Describe("cannot create a temporary file in", folder, errno)};
    }
    const std::filesystem::path temporary(name.data());

    // Closes and removes the temporary file on the failure paths.
    const auto fail = [&temporary](int openFd, std::string message) {
        if (openFd >= 0) {
            ::close(openFd);
        }
        ::unlink(temporary.c_str());
        return AtomicWriteResult{false, std::move(message)};
    };

    if (stopped(WriteStage::TemporaryCreated)) {
        ::close(fd);
        return stoppedResult(WriteStage::TemporaryCreated);
    }
    if (const int error = WriteAll(fd, contents); error != 0) {
        return fail(fd, Describe("cannot write", temporary, error));
    }
    if (const int error = SyncFd(fd); error != 0) {
        return fail(fd, Describe("cannot sync", temporary, error));
    }
    // close can report a deferred write error (NFS and the like); the data is not safe if it does.
    if (::close(fd) != 0 && errno != EINTR) {
        return fail(-1, Describe("cannot close", temporary, errno));
    }
    if (stopped(WriteStage::TemporaryWritten)) {
        return stoppedResult(WriteStage::TemporaryWritten);
    }
    if (::rename(temporary.c_str(), file.c_str()) != 0) {
        return fail(-1, Describe("cannot rename " + temporary.string() + " over", file, errno));
    }
    if (stopped(WriteStage::Renamed)) {
        return stoppedResult(WriteStage::Renamed);
    }
    // The new contents are in place and readable from here on. A failed folder sync only means the rename
    // might not survive a power loss; the caller learns of it but the write itself has happened.
    std::string syncError;
    if (!SyncDirectory(folder, syncError)) {
        return {true, syncError};
    }
    return {true, {}};
}

bool SyncDirectory(const std::filesystem::path& directory, std::string& error) {
    const int fd = ::open(directory.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) {
        error = Describe("cannot open the folder", directory, errno);
        return false;
    }
    const int syncError = SyncFd(fd);
    ::close(fd);
    // Some file systems cannot sync a folder at all (EINVAL); nothing better can be done there.
    if (syncError != 0 && syncError != EINVAL) {
        error = Describe("cannot sync the folder", directory, syncError);
        return false;
    }
    return true;
}

int RemoveStaleTemporaries(const std::filesystem::path& file, std::chrono::seconds minimumAge) {
    const std::string prefix = AtomicTemporaryPrefix(file);
    const auto now = std::filesystem::file_time_type::clock::now();
    std::error_code error;
    std::filesystem::directory_iterator entries(FolderOf(file), error);
    if (error) {
        return 0;
    }
    int removed = 0;
    // Stepped by hand: the range-for form throws when stepping fails.
    for (; entries != std::filesystem::directory_iterator(); entries.increment(error)) {
        if (error) {
            break;
        }
        const std::filesystem::directory_entry& entry = *entries;
        std::error_code entryError;
        const std::string name = entry.path().filename().string();
        if (!name.starts_with(prefix) || !entry.is_regular_file(entryError)) {
            continue;
        }
        const auto changed = entry.last_write_time(entryError);
        if (entryError || now - changed < minimumAge) {
            continue;
        }
        if (std::filesystem::remove(entry.path(), entryError)) {
            ++removed;
        }
    }
    return removed;
}

} // namespace engine
