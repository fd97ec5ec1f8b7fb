#pragma once
// File and folder access for the app's private storage. Runtime failures answer
// false (or empty) with the system's reason in `error`; nothing throws.
//
// WriteAtomic is the one way to replace a file that must survive a kill or a
// power cut at any moment: the bytes go to a temporary file in the same folder,
// are flushed and synced, the temporary file is renamed over the old one and the
// folder is synced, so a reader sees the old file or the new one, never a mix.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class FileSystem {
public:
    static bool Exists(const std::string& path);
    static bool IsFile(const std::string& path);
    static bool IsDirectory(const std::string& path);

    // Creates the folder and any missing parents, each new one for the user
    // alone (0700: the data is private); true when it exists afterwards.
    static bool CreateDirectories(const std::string& path, std::string& error);
    // The names (not paths) of the entries of a folder, sorted; empty when it cannot be listed.
    static std::vector<std::string> List(const std::string& folder);

    // True when `path` names nothing or a regular file, which a rename may
    // replace; a symbolic link (whose target would never be written), a
    // folder, a device or a pipe is refused with what it is in `error`.
    static bool IsReplaceable(const std::string& path, std::string& error);

    static std::optional<std::string> ReadAll(const std::string& path, std::string& error);
    static bool WriteAtomic(const std::string& path, std::string_view bytes, std::string& error);
    // WriteAtomic in two halves, for a caller that cannot wait for the disk:
    // ReplaceUnsynced writes and renames without syncing (a reader, and a
    // killed process, see the old file or the new one; a power cut may lose
    // either), SyncReplaced later syncs whatever file `path` names now and its
    // folder, after which the file survives a power cut too.
    static bool ReplaceUnsynced(const std::string& path, std::string_view bytes, std::string& error);
    static bool SyncReplaced(const std::string& path, std::string& error);
    // Adds `bytes` at the end of `path` (created, for the user alone, when
    // missing) in one write: a killed process keeps them, a power cut only
    // once the file was synced (SyncReplaced). Appends of several writers
    // never mix within one call.
    static bool Append(const std::string& path, std::string_view bytes, std::string& error);
    // The name of the temporary file WriteAtomic uses for `path`.
    static std::string TemporaryPathFor(const std::string& path);

    // The bytes an unprivileged process may still write on the disk that
    // holds `path`; none when it cannot be told.
    static std::optional<std::uint64_t> FreeBytes(const std::string& path);

    static bool Rename(const std::string& from, const std::string& to, std::string& error);
    static bool Remove(const std::string& path, std::string& error);
};

} // namespace engine
