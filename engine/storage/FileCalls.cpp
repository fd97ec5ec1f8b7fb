/*
 * Keeps one process-wide table of file calls, filled with the system's own on first use; Use
 * replaces the whole table behind the reference that Current returns.
 */
#include "engine/storage/FileCalls.h"

#include <cstdio>

#include <fcntl.h>
#include <unistd.h>

namespace engine {
namespace {

FileCalls& Slot()
{
    static FileCalls calls = FileCalls::System();
    return calls;
}

} // namespace

FileCalls FileCalls::System()
{
    // Filled by position, so the order must match the fields: rename and exchange share a
    // signature and would swap unnoticed.
    return {
        [](const char* path, int flags, mode_t mode) { return ::open(path, flags, mode); },
        [](int fd, const void* bytes, size_t count) { return ::write(fd, bytes, count); },
        [](int fd) { return ::fsync(fd); },
        [](int fd) { return ::close(fd); },
        [](const char* from, const char* to) { return std::rename(from, to); },
        [](const char* from, const char* to) { return ::renameat2(AT_FDCWD, from, AT_FDCWD, to, RENAME_EXCHANGE); },
    };
}

const FileCalls& FileCalls::Current() { return Slot(); }

void FileCalls::Use(FileCalls calls) { Slot() = std::move(calls); }

} // namespace engine
