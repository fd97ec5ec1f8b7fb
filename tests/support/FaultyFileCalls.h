#pragma once
// Puts a faulty disk under FileSystem through its FileCalls seam: one kind of
// call fails the way a full or failing disk does, or reports success without
// doing the work, until Heal(); the calls of that kind are counted, and the
// system's own calls come back when it goes. FileFaults() is the table of the
// faults the store must survive.
#include "engine/storage/FileCalls.h"

#include <cerrno>
#include <optional>
#include <ostream>
#include <string>
#include <string_view>
#include <vector>

#include <unistd.h>

enum class FileCall { Write, Sync, Close, Rename };

enum class FaultKind {
    Error,    // the call answers -1 with the fault's errno
    HalfDone, // a write stores half of its bytes, the next one fails with the errno
    NoEffect, // a rename answers success and does nothing
};

struct FileFault {
    const char* name;
    FileCall call;
    FaultKind kind;
    int error;       // errno of the failing call
    const char* says; // part of the write's error message
};

inline void PrintTo(const FileFault& fault, std::ostream* out) { *out << fault.name; }

inline std::vector<FileFault> FileFaults()
{
    return {
        {"NoSpaceOnWrite", FileCall::Write, FaultKind::Error, ENOSPC, "cannot write"},
        {"IoErrorOnWrite", FileCall::Write, FaultKind::Error, EIO, "cannot write"},
        {"HalfWrittenThenNoSpace", FileCall::Write, FaultKind::HalfDone, ENOSPC, "cannot write"},
        {"NoSpaceOnSync", FileCall::Sync, FaultKind::Error, ENOSPC, "cannot sync"},
        {"IoErrorOnSync", FileCall::Sync, FaultKind::Error, EIO, "cannot sync"},
        {"IoErrorOnClose", FileCall::Close, FaultKind::Error, EIO, "cannot close"},
        {"IoErrorOnRename", FileCall::Rename, FaultKind::Error, EIO, "cannot rename over"},
        {"NoSpaceOnRename", FileCall::Rename, FaultKind::Error, ENOSPC, "cannot rename over"},
        {"RenameThatNeverHappens", FileCall::Rename, FaultKind::NoEffect, 0, "the rename did not take"},
    };
}

// The fault of that name in FileFaults(), or none.
inline std::optional<FileFault> FileFaultNamed(std::string_view name)
{
    for (const FileFault& fault : FileFaults())
        if (name == fault.name)
            return fault;
    return std::nullopt;
}

class FaultyFileCalls {
public:
    explicit FaultyFileCalls(FileFault fault) : fault_(fault)
    {
        engine::FileCalls calls = engine::FileCalls::System();
        const engine::FileCalls system = engine::FileCalls::System();
        calls.write = [this, system](int fd, const void* bytes, size_t count) -> ssize_t {
            if (!Faulty(FileCall::Write))
                return system.write(fd, bytes, count);
            if (fault_.kind == FaultKind::HalfDone && !halfDone_ && count > 1) {
                halfDone_ = true;
                return system.write(fd, bytes, count / 2);
            }
            errno = fault_.error;
            return -1;
        };
        calls.fsync = [this, system](int fd) { return Faulty(FileCall::Sync) ? Fail() : system.fsync(fd); };
        calls.close = [this, system](int fd) {
            const int result = system.close(fd); // the descriptor is gone either way, as on Linux
            return Faulty(FileCall::Close) ? Fail() : result;
        };
        calls.rename = [this, system](const char* from, const char* to) {
            if (!Faulty(FileCall::Rename))
                return system.rename(from, to);
            return fault_.kind == FaultKind::NoEffect ? 0 : Fail();
        };
        calls.exchange = [this, system](const char* from, const char* to) {
            if (!Faulty(FileCall::Rename))
                return system.exchange(from, to);
            return fault_.kind == FaultKind::NoEffect ? 0 : Fail();
        };
        engine::FileCalls::Use(std::move(calls));
    }
    FaultyFileCalls(const FaultyFileCalls&) = delete;
    FaultyFileCalls& operator=(const FaultyFileCalls&) = delete;
    ~FaultyFileCalls() { engine::FileCalls::Use(engine::FileCalls::System()); }

    void Heal() { healed_ = true; }
    // Calls of the faulty kind made while the fault was on.
    int FaultyCalls() const { return faultyCalls_; }

private:
    bool Faulty(FileCall call)
    {
        if (healed_ || call != fault_.call)
            return false;
        ++faultyCalls_;
        return true;
    }
    int Fail() const
    {
        errno = fault_.error;
        return -1;
    }

    FileFault fault_;
    bool healed_ = false;
    bool halfDone_ = false;
    int faultyCalls_ = 0;
};
