#pragma once
// Holds every file sync through the FileCalls seam until Open(), so that the
// snapshots handed to a record writer pile up behind its first sync. The
// system's calls come back when it goes.
#include "engine/storage/FileCalls.h"

#include <condition_variable>
#include <mutex>

#include <unistd.h>

class GatedSyncs {
public:
    GatedSyncs()
    {
        engine::FileCalls calls = engine::FileCalls::System();
        calls.fsync = [this](int fd) {
            std::unique_lock lock(mutex_);
            ++syncs_;
            arrived_.notify_all();
            opened_.wait(lock, [this] { return open_; });
            return ::fsync(fd);
        };
        engine::FileCalls::Use(std::move(calls));
    }
    GatedSyncs(const GatedSyncs&) = delete;
    GatedSyncs& operator=(const GatedSyncs&) = delete;
    ~GatedSyncs() { engine::FileCalls::Use(engine::FileCalls::System()); }

    void WaitForTheFirstSync()
    {
        std::unique_lock lock(mutex_);
        arrived_.wait(lock, [this] { return syncs_ > 0; });
    }
    void Open()
    {
        std::lock_guard lock(mutex_);
        open_ = true;
        opened_.notify_all();
    }

private:
    std::mutex mutex_;
    std::condition_variable arrived_, opened_;
    int syncs_ = 0;
    bool open_ = false;
};
