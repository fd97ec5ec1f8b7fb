#pragma once
// A whole file read from outside, bounded: only a regular file is read (a
// link to /dev/zero would grow the process without end, a pipe would block
// it), and only up to a size cap. A refusal says why.
#include <cstddef>
#include <optional>
#include <string>

namespace engine {

class RegularFile {
public:
    // The bytes of `path`, or none with the reason in `error`: it cannot be
    // opened, it is not a regular file, or it holds more than `mostBytes`.
    static std::optional<std::string> Read(const std::string& path, std::size_t mostBytes, std::string& error);
};

} // namespace engine
