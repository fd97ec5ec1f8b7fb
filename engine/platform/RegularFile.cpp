#include "engine/platform/RegularFile.h"

#include <cerrno>
#include <cstring>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace engine {

std::optional<std::string> RegularFile::Read(const std::string& path, std::size_t mostBytes, std::string& error)
{
    // Non-blocking, so that opening a pipe with no writer returns at once.
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK | O_NOCTTY);
    if (fd < 0) {
        error = path + ": cannot be opened: " + std::strerror(errno);
        return std::nullopt;
    }
    auto fail = [&](std::string why) {
        ::close(fd);
        error = path + ": " + why;
        return std::nullopt;
    };
    struct stat status {};
    if (::fstat(fd, &status) != 0)
        return fail(std::string("cannot be looked at: ") + std::strerror(errno));
    if (!S_ISREG(status.st_mode))
        return fail("is not a regular file, so it is not read");
    if (static_cast<unsigned long long>(status.st_size) > mostBytes)
        return fail("is larger than " + std::to_string(mostBytes) + " bytes, so it is not read");

    std::string content;
    char buffer[16384];
    for (;;) {
        const ssize_t got = ::read(fd, buffer, sizeof buffer);
        if (got < 0) {
            if (errno == EINTR || errno == EAGAIN)
                continue;
            return fail(std::string("cannot be read: ") + std::strerror(errno));
        }
        if (got == 0)
            break;
        // A file that grows while it is read is held to the same cap.
        if (content.size() + static_cast<std::size_t>(got) > mostBytes)
            return fail("is larger than " + std::to_string(mostBytes) + " bytes, so it is not read");
        content.append(buffer, static_cast<std::size_t>(got));
    }
    ::close(fd);
    return content;
}

} // namespace engine
