/*
 * Takes an exclusive flock on a lock file, created when missing, and keeps its descriptor in fd_;
 * that open descriptor is the lock, so dropping it means closing it.
 */
#include "engine/storage/FolderLock.h"

#include <cerrno>
#include <cstring>

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

namespace engine {

FolderLock::~FolderLock() { Release(); }

FolderLock::Outcome FolderLock::Take(const std::string& folder, const std::string& fileName, std::string& error)
{
    // An earlier lock goes first, so a Take that fails leaves nothing held.
    Release();
    const std::string path = folder + "/" + fileName;
    int fd = open(path.c_str(), O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW, 0600);
    if (fd < 0) {
        error = "cannot open the lock file " + path + ": " + std::strerror(errno);
        return Outcome::Failed;
    }
    if (flock(fd, LOCK_EX | LOCK_NB) != 0) {
        // Saved at once, because close may overwrite errno.
        const int cause = errno;
        close(fd);
        if (cause == EWOULDBLOCK)
            return Outcome::HeldByOther;
        error = "cannot lock " + path + ": " + std::strerror(cause);
        return Outcome::Failed;
    }
    fd_ = fd;
    return Outcome::Held;
}

void FolderLock::Release()
{
    if (fd_ < 0)
        return;
    close(fd_); // closing the only descriptor drops the flock
    fd_ = -1;
}

} // namespace engine
