#pragma once
// Which of a record's two copies is newer. Every write takes the next
// generation; the key-value store keeps, beside the mirror's text and in the
// same transaction, the mirror's generation and the generation of the last
// file write that succeeded. The file itself carries no number, so its format
// stays as it always was, and a data folder from before this value reads as
// it always did: the file first, the mirror when the file does not read.
#include <cstdint>
#include <optional>
#include <string>

struct StoreVersions {
    std::int64_t file = 0;   // generation of the last file write that succeeded
    std::int64_t mirror = 0; // generation of the mirror's text

    // The key of the versions value beside the mirror of `path`.
    static std::string KeyFor(const std::string& path);
    // The stored versions of `path`, or none when absent or unreadable.
    static std::optional<StoreVersions> Read(const std::string& path);
    static std::optional<StoreVersions> Parse(const std::string& text);
    std::string ToText() const;

    // The mirror holds a record the file never received.
    bool MirrorIsNewer() const { return mirror > file; }
    std::int64_t Next() const { return (file > mirror ? file : mirror) + 1; }
    // The versions after a write of the next generation, which reached the
    // mirror and, when `fileWritten`, the file.
    StoreVersions After(bool fileWritten) const
    {
        const std::int64_t generation = Next();
        return {fileWritten ? generation : file, generation};
    }
};
