#pragma once
// Stored records that could not be read are never destroyed: they are kept
// beside the record as "<file>.unreadable-<seconds>" (with "-<n>" when that
// name is taken) and looked at again at every start, because a file one
// cipher key cannot read may read with another.
#include <optional>
#include <string>
#include <vector>

class KeptAside {
public:
    // Renames the file at `fullPath` to a new kept-aside name: that name, or
    // none with the reason in `error`.
    static std::optional<std::string> MoveAside(const std::string& fullPath, std::string& error);
    // Writes `text` (a copy that exists nowhere as a file) under a new kept-aside name.
    static std::optional<std::string> Keep(const std::string& fullPath, const std::string& text, std::string& error);
    // The paths of the kept-aside files of `fullPath`, the most recently kept first.
    static std::vector<std::string> List(const std::string& fullPath);

private:
    static std::string NewName(const std::string& fullPath);
};
