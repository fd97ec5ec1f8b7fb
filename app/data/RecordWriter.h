#pragma once
// The waiting half of the record's writes, on a thread of its own. The main
// thread has already replaced the record file (ReplaceUnsynced: it survives a
// killed process); the writer syncs the file and its folder and commits the
// mirror, so the record survives a power cut too. Snapshots that arrive while
// it works are coalesced: only the latest is written, the others are older
// states of the same record (a snapshot carries every history row not yet
// committed, so the latest holds the rows of those it replaces). Rounds
// start at most every Pace, so that the main thread's file writes seldom meet
// a sync in the file system's journal, and a power cut loses at most Pace and
// one disk wait of strikes; Wait() and the end skip the pause.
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
    };

    static constexpr std::chrono::milliseconds Pace{200};

    RecordWriter();
    RecordWriter(const RecordWriter&) = delete;
    RecordWriter& operator=(const RecordWriter&) = delete;
    // Finishes the last write, then stops the thread.
    ~RecordWriter();

    // Hands over a snapshot whose file was replaced; it takes the place of
    // any snapshot still waiting.
    void Submit(RecordSnapshot snapshot);
    // Returns once every snapshot handed over is written, or failed.
    void Wait();
    // Writes the mirror of `snapshot` on the calling thread, after everything
    // handed over before: a write that cannot be left to the thread.
    // `fileWritten`: the caller stored the file durably. Its outcome is the
    // latest in TakeNews(), after those of the snapshots before it.
    JsonDataTool::Written WriteMirrorNow(const RecordSnapshot& snapshot, bool fileWritten);
    News TakeNews();

private:
    void Run();
    // Waits, the pace skipped, until everything handed over is written.
    void WaitUntilIdle(std::unique_lock<std::mutex>& lock);
    // One snapshot's durable write; called with `lock` released.
    JsonDataTool::Written Store(const RecordSnapshot& snapshot, std::vector<std::string>& errors);
    // The mirror's commit of a snapshot whose file is as `fileWritten` says.
    JsonDataTool::Written Mirror(const RecordSnapshot& snapshot, bool fileWritten, std::vector<std::string>& errors);
    // Adds a finished write to the news; called with the mutex held.
    void Report(const RecordSnapshot& snapshot, JsonDataTool::Written written, const std::vector<std::string>& errors);

    std::mutex mutex_;
    std::condition_variable changed_;
    std::optional<RecordSnapshot> waiting_; // the latest snapshot not yet taken
    bool busy_ = false;                     // a snapshot is being written
    bool stopping_ = false;
    bool hurry_ = false; // someone waits: no pause before the next round
    std::chrono::steady_clock::time_point lastRound_{};
    News news_;
    engine::KeyValueConnection mirror_; // used by one thread at a time: the writer, or WriteMirrorNow after Wait
    std::thread thread_;                // last: starts once the rest is built
};
