#pragma once
// One running copy per data folder: an exclusive flock on a file inside the
// folder, held until the lock is dropped or the process ends (the kernel lets
// go of it even after a kill -9, so a crash never leaves the folder locked).
#include <string>

namespace engine {

class FolderLock {
public:
    enum class Outcome {
        Held,        // this process now owns the folder
        HeldByOther, // another running process owns it
        Failed,      // the lock file could not be opened or locked
    };

    FolderLock() = default;
    FolderLock(const FolderLock&) = delete;
    FolderLock& operator=(const FolderLock&) = delete;
    ~FolderLock();

    // Takes the lock on `folder`/`fileName` without waiting; `error` says why
    // when the outcome is not Held.
    Outcome Take(const std::string& folder, const std::string& fileName, std::string& error);
    void Release();
    bool IsHeld() const { return fd_ >= 0; }

private:
    int fd_ = -1;
};

} // namespace engine
