#pragma once
// The record's writes, off the main thread, in two stages of a thread each.
//
// The file thread seals each snapshot as soon as it arrives (the record
// serialised and enciphered) and replaces the record file with it, written
// and swapped in without a sync (ReplaceUnsynced: a killed
// process keeps it); WaitReplaced() returns once it has, and runs before
// anything shows the change. When the file cannot be written the file
// thread commits the mirror itself before it is done, so what is shown is
// still kept.
//
// The sync thread then syncs the file and its folder and commits the mirror,
// so the record survives a power cut too. Snapshots that arrive while a stage
// works are coalesced: only the latest is written, the others are older
// states of the same record (a snapshot carries every history row not yet
// committed, so the latest holds the rows of those it replaces). Sync rounds
// start at most every Pace, so that the file writes seldom meet a sync in the
// file system's journal, and a power cut loses at most Pace and one disk wait
// of strikes; Wait() and the end skip the pause.
//
// Where the process has no threads (engine::Threads), both stages run on the
// caller's: Submit seals and replaces the file before it returns, and the
// syncs keep their pace, run by TakeNews (each frame), Wait and the end. The
// guarantees are the same.
//
// The writer logs nothing and calls nothing back: what happened waits in
// TakeNews() for the main thread, which logs it and decides what to do.
#include "app/data/JsonDataTool.h"
#include "app/data/RecordSnapshot.h"
#include "engine/storage/KeyValueConnection.h"

#include <chrono>
#include <condition_variable>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <vector>

class RecordWriter {
public:
    // What the writer did since the last TakeNews().
    struct News {
        std::vector<std::string> errors;            // lines for the log, in order
        std::optional<JsonDataTool::Written> latest; // what the last finished write reached
        std::vector<MeritDay> storedDays;            // history rows committed with a mirror, in order
        // The record's journal number and digest of the last finished write.
        std::int64_t latestJournalNumber = 0;
        std::uint64_t latestDigest = 0;
        bool idle = false; // nothing handed over is still on its way
    };

    static constexpr std::chrono::milliseconds Pace{200};

    enum class Stages { OnThreads, OnCaller };
    // OnThreads where the process may start threads, else OnCaller.
    static Stages DefaultStages();

    explicit RecordWriter(Stages stages = DefaultStages());
    RecordWriter(const RecordWriter&) = delete;
    RecordWriter& operator=(const RecordWriter&) = delete;
    // Finishes the last write, then stops the threads.
    ~RecordWriter();

    // Hands over a snapshot to be stored; it takes the place of any snapshot
    // still waiting for its file.
    void Submit(RecordSnapshot snapshot);
    // Returns once the file holds every snapshot handed over, or, where the
    // file failed, the mirror does: a killed process keeps them.
    void WaitReplaced();
    // Returns once every snapshot handed over is written durably, or failed.
    void Wait();
    // Writes the mirror of a sealed `snapshot` on the calling thread, after everything
    // handed over before: a write that cannot be left to the threads.
    // `fileWritten`: the caller stored the file durably. Its outcome is the
    // latest in TakeNews(), after those of the snapshots before it.
    JsonDataTool::Written WriteMirrorNow(const RecordSnapshot& snapshot, bool fileWritten);
    News TakeNews();

private:
    // The caller's forms of the stages: one snapshot's file, and a sync round
    // when one is due (`now`: whatever the pace says).
    void ReplaceOnCaller(RecordSnapshot snapshot);
    void SyncOnCaller(bool now);

    void ReplaceFiles(); // the file thread
    void SyncFiles();    // the sync thread
    // Waits, the pace skipped, until the sync thread has nothing left; and
    // the file thread too when `files`.
    void WaitUntilIdle(std::unique_lock<std::mutex>& lock, bool files);
    // The mirror's commit on the calling thread once the sync thread is idle,
    // with `errors` reported before its own; called with `lock` held.
    JsonDataTool::Written MirrorNow(std::unique_lock<std::mutex>& lock, const RecordSnapshot& snapshot,
                                    bool fileWritten, std::vector<std::string> errors);
    // One snapshot's durable write; called with the mutex released.
    JsonDataTool::Written Store(const RecordSnapshot& snapshot, std::vector<std::string>& errors);
    // The mirror's commit of a snapshot whose file is as `fileWritten` says.
    JsonDataTool::Written Mirror(const RecordSnapshot& snapshot, bool fileWritten, std::vector<std::string>& errors);
    // Adds a finished write to the news; called with the mutex held.
    void Report(const RecordSnapshot& snapshot, JsonDataTool::Written written, const std::vector<std::string>& errors);

    const Stages stages_;
    std::mutex mutex_;
    // One for each who waits, so that a snapshot handed over wakes only the file thread.
    std::condition_variable forFiles_; // the file thread: a snapshot to replace, or the end
    std::condition_variable forSyncs_; // the sync thread: a snapshot to sync, a hurry, or the end
    std::condition_variable finished_; // callers waiting for the threads: a stage finished a snapshot
    std::optional<RecordSnapshot> toReplace_; // the latest snapshot whose file is not written yet
    std::optional<RecordSnapshot> toSync_;    // the latest snapshot whose file is written but not synced
    bool replacing_ = false;                  // the file thread is writing a snapshot
    bool syncing_ = false;                    // the sync thread is storing a snapshot
    bool stopFiles_ = false;
    bool stopSyncs_ = false; // set once the file thread has handed over its last snapshot
    int hurry_ = 0;          // how many wait: no pause before the next round
    std::chrono::steady_clock::time_point lastRound_{};
    News news_;
    engine::KeyValueConnection mirror_; // used by one thread at a time: the sync thread, or a MirrorNow
    std::thread syncThread_;            // started by the constructor once the rest is built
    std::thread fileThread_;
};
