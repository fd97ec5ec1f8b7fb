#pragma once
// A power cut through the FileCalls seam. Beside the real calls it keeps what
// a disk would hold after losing power: a file's contents as of its last
// sync, and the folder's names as of the folder's last sync (a rename or a new
// file whose folder was not synced is undone). What the folder holds when the
// model starts counts as on the disk.
//
// CutAtCall(n) cuts the power just before the n-th call through the seam: at
// that moment the key-value store's committed state is copied (its commits
// are synced, synchronous=FULL, so what is committed is on the disk), and that
// call and all later ones fail with EIO, doing nothing, as a dead disk would.
// Once the writers have stopped, RestoreDisk() lays the folder and the
// database out as the disk held them at the cut, ready for the next start;
// RestoreAsKilled() as a process killed at that moment leaves them.
// Calls from several threads are taken one at a time, in one order.
#include "engine/storage/FileCalls.h"

#include <gtest/gtest.h>
#include <sqlite3.h>

#include <cerrno>
#include <filesystem>
#include <fstream>
#include <map>
#include <mutex>
#include <optional>
#include <set>
#include <sstream>
#include <string>

#include <fcntl.h>
#include <unistd.h>

class PowerCutFileCalls {
public:
    PowerCutFileCalls(const std::string& folder, std::string databasePath)
        : folder_(Normal(folder)), databasePath_(std::move(databasePath))
    {
        std::error_code ignored;
        for (const auto& entry : std::filesystem::directory_iterator(folder_, ignored)) {
            const int node = NewNode();
            nodes_[node] = ReadFile(entry.path().string());
            live_[entry.path().filename().string()] = node;
        }
        durable_ = live_;

        const engine::FileCalls system = engine::FileCalls::System();
        engine::FileCalls calls;
        calls.open = [this, system](const char* path, int flags, mode_t mode) {
            std::lock_guard lock(mutex_);
            if (Dead())
                return -1;
            const auto name = NameIn(path);
            const bool existed = ::access(path, F_OK) == 0;
            const int fd = system.open(path, flags, mode);
            if (fd < 0)
                return fd;
            if (std::filesystem::path(Normal(path)) == folder_) {
                folderFds_.insert(fd);
            } else if (name) {
                if (!existed || !live_.count(*name))
                    live_[*name] = NewNode();
                fileFds_[fd] = live_[*name];
            }
            return fd;
        };
        calls.write = [this, system](int fd, const void* bytes, size_t count) -> ssize_t {
            std::lock_guard lock(mutex_);
            return Dead() ? -1 : system.write(fd, bytes, count);
        };
        calls.fsync = [this, system](int fd) {
            std::lock_guard lock(mutex_);
            if (Dead())
                return -1;
            const int result = system.fsync(fd);
            if (result == 0 && folderFds_.count(fd)) {
                // Files removed (not a call of the seam) are gone from the folder.
                std::erase_if(live_, [this](const auto& entry) { return !std::filesystem::exists(folder_ / entry.first); });
                durable_ = live_;
            }
            else if (result == 0 && fileFds_.count(fd))
                nodes_[fileFds_[fd]] = ReadFile("/proc/self/fd/" + std::to_string(fd));
            return result;
        };
        calls.close = [this, system](int fd) {
            std::lock_guard lock(mutex_);
            folderFds_.erase(fd);
            fileFds_.erase(fd);
            const int result = system.close(fd); // the descriptor goes even after the cut
            if (Dead())
                return -1;
            return result;
        };
        calls.rename = [this, system](const char* from, const char* to) {
            std::lock_guard lock(mutex_);
            if (Dead())
                return -1;
            const int result = system.rename(from, to);
            const auto fromName = NameIn(from), toName = NameIn(to);
            if (result == 0 && fromName && toName && live_.count(*fromName)) {
                live_[*toName] = live_[*fromName];
                live_.erase(*fromName);
            }
            return result;
        };
        calls.exchange = [this, system](const char* from, const char* to) {
            std::lock_guard lock(mutex_);
            if (Dead())
                return -1;
            const int result = system.exchange(from, to);
            const auto fromName = NameIn(from), toName = NameIn(to);
            if (result == 0 && fromName && toName)
                std::swap(live_[*fromName], live_[*toName]);
            return result;
        };
        engine::FileCalls::Use(std::move(calls));
    }
    PowerCutFileCalls(const PowerCutFileCalls&) = delete;
    PowerCutFileCalls& operator=(const PowerCutFileCalls&) = delete;
    ~PowerCutFileCalls() { engine::FileCalls::Use(engine::FileCalls::System()); }

    void CutAtCall(int n)
    {
        std::lock_guard lock(mutex_);
        cutAt_ = n;
    }
    bool Cut() const
    {
        std::lock_guard lock(mutex_);
        return cut_;
    }
    int Calls() const
    {
        std::lock_guard lock(mutex_);
        return calls_;
    }

    // The folder and the database as the disk held them at the cut. Call it
    // with every writer stopped and the key-value store closed.
    void RestoreDisk()
    {
        std::lock_guard lock(mutex_);
        ASSERT_TRUE(cut_) << "the power was never cut";
        std::set<std::string> names;
        std::error_code ignored;
        for (const auto& entry : std::filesystem::directory_iterator(folder_, ignored))
            names.insert(entry.path().filename().string());
        for (const auto& [name, node] : live_)
            names.insert(name);
        for (const std::string& name : names) {
            const std::filesystem::path path = folder_ / name;
            std::filesystem::remove(path, ignored);
            if (const auto found = durable_.find(name); found != durable_.end())
                std::ofstream(path, std::ios::binary) << nodes_[found->second].value_or("");
        }
        for (const char* journal : {"", "-wal", "-shm"})
            std::filesystem::remove(databasePath_ + journal, ignored);
        if (!committedAtCut_.empty())
            std::ofstream(databasePath_, std::ios::binary) << committedAtCut_;
    }

    // The folder and the database as a process killed at the cut leaves them:
    // every file as it was written (the page cache outlives the process), the
    // database as committed at the cut. Call it as RestoreDisk.
    void RestoreAsKilled()
    {
        std::lock_guard lock(mutex_);
        ASSERT_TRUE(cut_) << "the process was never killed";
        std::error_code ignored;
        for (const char* journal : {"", "-wal", "-shm"})
            std::filesystem::remove(databasePath_ + journal, ignored);
        if (!committedAtCut_.empty())
            std::ofstream(databasePath_, std::ios::binary) << committedAtCut_;
    }

private:
    static std::filesystem::path Normal(const std::string& path)
    {
        std::filesystem::path normal = std::filesystem::path(path).lexically_normal();
        return normal.has_filename() ? normal : normal.parent_path();
    }
    static std::optional<std::string> ReadFile(const std::string& path)
    {
        std::ifstream in(path, std::ios::binary);
        if (!in)
            return std::nullopt;
        std::ostringstream bytes;
        bytes << in.rdbuf();
        return bytes.str();
    }

    // The name of `path` when it lies directly in the watched folder.
    std::optional<std::string> NameIn(const char* path) const
    {
        const std::filesystem::path normal = Normal(path);
        if (normal.parent_path() != folder_)
            return std::nullopt;
        return normal.filename().string();
    }
    int NewNode()
    {
        nodes_[nextNode_] = std::nullopt; // a new file: empty on the disk until synced
        return nextNode_++;
    }
    // Counts the call; true once the power is off, with errno set.
    bool Dead()
    {
        if (!cut_ && ++calls_ == cutAt_) {
            cut_ = true;
            committedAtCut_ = CommittedDatabase();
        }
        if (cut_)
            errno = EIO;
        return cut_;
    }
    // The database's committed contents, through SQLite's own backup.
    std::string CommittedDatabase() const
    {
        const std::string copy = databasePath_ + ".at-cut";
        sqlite3* source = nullptr;
        sqlite3* target = nullptr;
        std::string bytes;
        if (sqlite3_open_v2(databasePath_.c_str(), &source, SQLITE_OPEN_READONLY, nullptr) == SQLITE_OK &&
            sqlite3_open(copy.c_str(), &target) == SQLITE_OK) {
            sqlite3_busy_timeout(source, 1000);
            if (sqlite3_backup* backup = sqlite3_backup_init(target, "main", source, "main")) {
                sqlite3_backup_step(backup, -1);
                sqlite3_backup_finish(backup);
            }
        }
        sqlite3_close(source);
        sqlite3_close(target);
        bytes = ReadFile(copy).value_or("");
        std::filesystem::remove(copy);
        return bytes;
    }

    std::filesystem::path folder_;
    std::string databasePath_;
    mutable std::mutex mutex_;
    std::map<std::string, int> live_;    // the folder's names as the running system sees them
    std::map<std::string, int> durable_; // the folder's names as the disk holds them
    std::map<int, std::optional<std::string>> nodes_; // each file's contents as of its last sync
    std::map<int, int> fileFds_;         // open descriptor → file
    std::set<int> folderFds_;
    int nextNode_ = 1;
    int calls_ = 0;
    int cutAt_ = 0;
    bool cut_ = false;
    std::string committedAtCut_;
};
