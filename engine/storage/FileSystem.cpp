#include "engine/storage/FileSystem.h"

#include "engine/core/StateResets.h"
#include "engine/storage/FileCalls.h"

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <filesystem>
#include <mutex>
#include <system_error>
#include <vector>

#include <fcntl.h>
#include <sys/stat.h>
#include <sys/statvfs.h>
#include <unistd.h>

namespace engine {
namespace {

namespace fs = std::filesystem;

std::string Reason(const std::string& what, const std::string& path, int code)
{
    return what + " " + path + ": " + std::strerror(code);
}

// Closes the descriptor on every exit.
class FileDescriptor {
public:
    explicit FileDescriptor(int fd) : fd_(fd) {}
    FileDescriptor(const FileDescriptor&) = delete;
    FileDescriptor& operator=(const FileDescriptor&) = delete;
    ~FileDescriptor() { Close(); }
    int Get() const { return fd_; }
    bool Valid() const { return fd_ >= 0; }
    // Returns the errno of a failed close, 0 on success.
    int Close()
    {
        if (fd_ < 0)
            return 0;
        int result = FileCalls::Current().close(fd_);
        fd_ = -1;
        return result == 0 ? 0 : errno;
    }

private:
    int fd_;
};

bool WriteWhole(int fd, std::string_view bytes)
{
    while (!bytes.empty()) {
        ssize_t written = FileCalls::Current().write(fd, bytes.data(), bytes.size());
        if (written < 0) {
            if (errno == EINTR)
                continue;
            return false;
        }
        bytes.remove_prefix(static_cast<std::size_t>(written));
    }
    return true;
}

std::string FolderOf(const std::string& path)
{
    std::string folder = fs::path(path).parent_path().string();
    return folder.empty() ? "." : folder;
}

} // namespace

bool FileSystem::Exists(const std::string& path)
{
    std::error_code code;
    return fs::exists(path, code);
}

bool FileSystem::IsFile(const std::string& path)
{
    std::error_code code;
    return fs::is_regular_file(path, code);
}

bool FileSystem::IsDirectory(const std::string& path)
{
    std::error_code code;
    return fs::is_directory(path, code);
}

bool FileSystem::CreateDirectories(const std::string& path, std::string& error)
{
    std::error_code code;
    std::vector<fs::path> missing; // innermost first
    for (fs::path folder = path; !folder.empty() && !fs::exists(folder, code); folder = folder.parent_path()) {
        missing.push_back(folder);
        if (folder == folder.parent_path())
            break;
    }
    for (auto folder = missing.rbegin(); folder != missing.rend(); ++folder)
        if (mkdir(folder->c_str(), 0700) != 0 && errno != EEXIST) {
            code.assign(errno, std::system_category());
            break;
        }
    if (fs::is_directory(path))
        return true;
    error = "cannot create the folder " + path + ": " + (code ? code.message() : "a file is in the way");
    return false;
}

std::vector<std::string> FileSystem::List(const std::string& folder)
{
    std::vector<std::string> names;
    std::error_code code;
    for (fs::directory_iterator it(folder, code), end; !code && it != end; it.increment(code))
        names.push_back(it->path().filename().string());
    std::sort(names.begin(), names.end());
    return names;
}

bool FileSystem::IsReplaceable(const std::string& path, std::string& error)
{
    struct stat status {};
    if (::lstat(path.c_str(), &status) != 0) {
        if (errno == ENOENT)
            return true;
        error = Reason("cannot look at", path, errno);
        return false;
    }
    if (S_ISREG(status.st_mode))
        return true;
    const char* what = S_ISLNK(status.st_mode)   ? "a symbolic link; name the file it points to instead"
                       : S_ISDIR(status.st_mode) ? "a folder"
                       : S_ISFIFO(status.st_mode) ? "a pipe"
                       : S_ISSOCK(status.st_mode) ? "a socket"
                                                  : "a device";
    error = path + " is " + what + ", not a regular file; it is left as it is";
    return false;
}

std::optional<std::string> FileSystem::ReadAll(const std::string& path, std::string& error)
{
    FileDescriptor file(::open(path.c_str(), O_RDONLY | O_CLOEXEC));
    if (!file.Valid()) {
        error = Reason("cannot open", path, errno);
        return std::nullopt;
    }
    std::string content;
    char buffer[16384];
    for (;;) {
        ssize_t got = ::read(file.Get(), buffer, sizeof buffer);
        if (got < 0) {
            if (errno == EINTR)
                continue;
            error = Reason("cannot read", path, errno);
            return std::nullopt;
        }
        if (got == 0)
            break;
        content.append(buffer, static_cast<std::size_t>(got));
    }
    return content;
}

std::string FileSystem::TemporaryPathFor(const std::string& path) { return path + ".tmp"; }

bool FileSystem::Append(const std::string& path, std::string_view bytes, std::string& error)
{
    FileDescriptor file(FileCalls::Current().open(path.c_str(), O_WRONLY | O_APPEND | O_CREAT | O_CLOEXEC, 0600));
    if (!file.Valid()) {
        error = Reason("cannot open", path, errno);
        return false;
    }
    if (!WriteWhole(file.Get(), bytes)) {
        error = Reason("cannot append to", path, errno);
        return false;
    }
    if (int code = file.Close()) {
        error = Reason("cannot close", path, code);
        return false;
    }
    return true;
}

namespace {

// Puts the temporary file in the place of `path`. Unsynced, it is swapped
// with the old file, which then goes: ext4 flushes a file renamed over
// another at once, a disk wait the caller of an unsynced write cannot afford.
// The files swapped out by unsynced replaces, held open so that their
// removal only drops a name: freeing their blocks, which waits on the disk's
// journal once they were synced, happens at the close in SyncReplaced.
struct SwappedOut {
    std::mutex mutex;
    std::vector<int> files;
};

SwappedOut& Swapped()
{
    static SwappedOut swapped;
    return swapped;
}

constexpr std::size_t MostSwappedOutHeld = 16;

void CloseSwappedOut();

void HoldAndRemove(const std::string& temporary)
{
    // A process that goes on as a fresh one lets go of them too.
    StateResets::Add(&Swapped(), [] { CloseSwappedOut(); });
    const int old = ::open(temporary.c_str(), O_RDONLY | O_CLOEXEC);
    ::unlink(temporary.c_str());
    if (old < 0)
        return;
    int oldest = -1;
    {
        std::lock_guard lock(Swapped().mutex);
        auto& files = Swapped().files;
        files.push_back(old);
        if (files.size() > MostSwappedOutHeld) {
            oldest = files.front();
            files.erase(files.begin());
        }
    }
    if (oldest >= 0)
        ::close(oldest);
}

void CloseSwappedOut()
{
    std::vector<int> files;
    {
        std::lock_guard lock(Swapped().mutex);
        files.swap(Swapped().files);
    }
    for (int file : files)
        ::close(file);
}

int Replace(const std::string& temporary, const std::string& path, bool synced)
{
    const FileCalls& calls = FileCalls::Current();
    if (!synced) {
        const int swapped = calls.exchange(temporary.c_str(), path.c_str());
        if (swapped == 0) {
            HoldAndRemove(temporary);
            return 0;
        }
        if (errno != ENOENT && errno != EINVAL && errno != ENOSYS)
            return swapped;
        // No old file yet, or a file system that cannot swap: the rename.
    }
    return calls.rename(temporary.c_str(), path.c_str());
}

// Writes `bytes` to the temporary file of `path` (synced when `sync`) and
// renames it over `path`; false with the reason, the temporary file removed.
bool WriteAndRename(const std::string& path, std::string_view bytes, bool sync, std::string& error)
{
    // A fixed name in the same folder: the rename stays on one file system, and a
    // temporary file left by a kill is simply truncated by the next write.
    const std::string temporary = FileSystem::TemporaryPathFor(path);
    auto fail = [&](const std::string& what, const std::string& subject, int code) {
        error = Reason(what, subject, code);
        ::unlink(temporary.c_str());
        return false;
    };

    const FileCalls& calls = FileCalls::Current();
    FileDescriptor file(calls.open(temporary.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644));
    if (!file.Valid())
        return fail("cannot create", temporary, errno);
    if (!WriteWhole(file.Get(), bytes))
        return fail("cannot write", temporary, errno);
    if (sync && calls.fsync(file.Get()) != 0)
        return fail("cannot sync", temporary, errno);
    struct stat written {};
    if (::fstat(file.Get(), &written) != 0)
        return fail("cannot look at", temporary, errno);
    if (int code = file.Close())
        return fail("cannot close", temporary, code);
    if (Replace(temporary, path, sync) != 0)
        return fail("cannot rename over", path, errno);
    // A rename that reported success but did not take would leave the old file
    // looking like the new one.
    struct stat now {};
    if (::stat(path.c_str(), &now) != 0 || now.st_ino != written.st_ino || now.st_dev != written.st_dev)
        return fail("the rename did not take for", path, EIO);
    return true;
}

// Syncs the folder of `path`, which makes its renames durable.
bool SyncFolderOf(const std::string& path, std::string& error)
{
    const std::string folder = FolderOf(path);
    FileDescriptor directory(FileCalls::Current().open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC, 0));
    if (!directory.Valid() || FileCalls::Current().fsync(directory.Get()) != 0) {
        error = Reason("cannot sync the folder", folder, errno);
        return false;
    }
    return true;
}

} // namespace

bool FileSystem::WriteAtomic(const std::string& path, std::string_view bytes, std::string& error)
{
    // The rename is durable only once the folder's entry is on disk.
    return WriteAndRename(path, bytes, true, error) && SyncFolderOf(path, error);
}

bool FileSystem::ReplaceUnsynced(const std::string& path, std::string_view bytes, std::string& error)
{
    return WriteAndRename(path, bytes, false, error);
}

bool FileSystem::SyncReplaced(const std::string& path, std::string& error)
{
    CloseSwappedOut();
    const FileCalls& calls = FileCalls::Current();
    FileDescriptor file(calls.open(path.c_str(), O_RDONLY | O_CLOEXEC, 0));
    int code = 0;
    std::string what;
    if (!file.Valid())
        what = "cannot open", code = errno;
    else if (calls.fsync(file.Get()) != 0)
        what = "cannot sync", code = errno;
    else if ((code = file.Close()) != 0)
        what = "cannot close";
    if (code != 0) {
        error = Reason(what, path, code);
        return false;
    }
    return SyncFolderOf(path, error);
}

std::optional<std::uint64_t> FileSystem::FreeBytes(const std::string& path)
{
    struct statvfs disk {};
    if (::statvfs(path.c_str(), &disk) != 0)
        return std::nullopt;
    return std::uint64_t(disk.f_bavail) * std::uint64_t(disk.f_frsize);
}

bool FileSystem::Rename(const std::string& from, const std::string& to, std::string& error)
{
    if (FileCalls::Current().rename(from.c_str(), to.c_str()) != 0) {
        error = Reason("cannot rename " + from + " to", to, errno);
        return false;
    }
    return true;
}

bool FileSystem::Remove(const std::string& path, std::string& error)
{
    std::error_code code;
    if (!fs::remove(path, code) && code) {
        error = "cannot remove " + path + ": " + code.message();
        return false;
    }
    return true;
}

} // namespace engine
