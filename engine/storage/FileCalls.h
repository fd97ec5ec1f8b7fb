#pragma once
// The system calls behind FileSystem's writes, as a seam: a test swaps in calls
// that fail the way a full or failing disk does (ENOSPC, EIO on write, sync,
// close or rename) or that report success without doing the work, and puts the
// system's own back afterwards. Each call answers as the system call does
// (-1 with errno set on failure).
#include <functional>

#include <sys/types.h>

namespace engine {

struct FileCalls {
    std::function<int(const char* path, int flags, mode_t mode)> open;
    std::function<ssize_t(int fd, const void* bytes, size_t count)> write;
    std::function<int(int fd)> fsync;
    std::function<int(int fd)> close;
    std::function<int(const char* from, const char* to)> rename;
    // Swaps two existing names in one step (renameat2 with RENAME_EXCHANGE).
    std::function<int(const char* from, const char* to)> exchange;

    // The system's own calls.
    static FileCalls System();
    static const FileCalls& Current();
    static void Use(FileCalls calls);
};

} // namespace engine
