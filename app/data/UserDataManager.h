#pragma once
// The owner and only writer of the player record. Every change is stored whole
// through JsonDataTool; a change of the merit total is announced on the bus as
// "OnHandleTotalMessage" (no payload), after the write.
//
// A change is written on the RecordWriter's file thread while the frame is
// drawn; before the frame is presented (or a script prints) WaitForFile makes
// sure the record file holds it (written and swapped in, not synced), so a
// killed process keeps every change it showed. The syncs and the mirror's
// commit wait on the writer's sync thread, which catches up within one disk
// wait; Flush and the end of the manager wait for both.
//
// A strike changes only the counters: it appends them to the record's journal
// (RecordJournal), which is all a frame waits for, whatever the record's size.
// The whole record follows on the writer's threads (a fold) at most every
// RecordWriter::Pace, and at Flush and the end; the journal is synced with it.
// While a change of another kind is on its way to the file, strikes are
// written whole too, so that the journal never holds counters of a change
// the file has not taken.
//
// A write that reaches neither copy (a read-only or full disk) keeps the record
// in memory: the user is told once with a tip, and every later change tries to
// store the whole record again, so the first write that succeeds keeps all of
// it. A stored record that cannot be read at all is told the same way.
//
// Beside the record, never inside it, the merit history keeps one row a local
// day (MeritHistory). A day's row is the record's own day after the day rule,
// so history and record agree on days even when the clock is turned back.
// Every write's snapshot carries the rows not yet committed, which the writer
// commits in the record's mirror transaction; a row stays changed here until
// the writer reports that commit.
#include "app/core/Singleton.h"
#include "app/data/JsonDataTool.h"
#include "app/data/MeritHistory.h"
#include "app/data/MeritSource.h"
#include "app/data/RecordJournal.h"
#include "app/data/RecordWriter.h"
#include "app/data/UserData.h"

#include "engine/core/Handle.h"
#include "engine/core/RepeatedErrors.h"
#include "engine/time/FrameNeed.h"

#include <chrono>
#include <cstdint>
#include <map>
#include <memory>
#include <string>

class UserDataManager : public Singleton<UserDataManager> {
    friend class Singleton<UserDataManager>;

public:
    // Loads the stored record, or creates and stores a new one.
    void Init() override;
    // Drops the record.
    void Dispose() override;
    // Folds what only the journal holds into the record, then waits for the writer.
    ~UserDataManager() override;

    int WoodenFishID() const;
    std::int64_t DayValue() const;
    std::int64_t TotalValue() const;
    int PlayGameCount() const;
    int Vibrate() const;
    int Sound() const;
    int MusicId() const;
    int PrayId() const;
    int TextID() const;
    int ShowTip() const;
    int SceneID() const;

    void UpdateWoodenFish(int id);
    void UpdateSceneID(int id);
    void UpdateTextID(int id);
    void UpdatePrayId(int id);
    void UpdateMusicId(int music);
    void UpdateSound(int sound);
    void UpdateVibrate(int vibrate);
    void UpdateShowTip(int state);

    // The live entry for `id` (it changes in place with later updates), or an
    // empty handle when no offering was ever lit for it.
    engine::Handle<PrayData> GetPrayData(int id);
    // Durations in seconds, in the order left, middle, right.
    void UpdatePrayData(int id, int leftTime, int middleTime, int rightTime);
    // Spends `cost` merit (the total never below 0) on lighting the offering of
    // `id`, in one stored write, then posts "OnHandleTotalMessage": a process
    // killed at any moment keeps both or neither.
    void SpendOnPrayData(int cost, int id, int leftTime, int middleTime, int rightTime);
    // The day rule; the record is written whether or not the day was reset.
    void UpdateLastTimestamp();
    // Adds to the day's and the total merit (the total as UpdateTotalVaue adds).
    // The day rule runs first, so the first strike of a new local day starts
    // the day's count afresh even when the app was left open over midnight.
    // The merit joins the history's row of that day under `source`.
    void UpdateDayValue(int value, MeritSource source = MeritSource::Strike);
    // Adds to the total, never below 0, writes, then posts "OnHandleTotalMessage".
    void UpdateTotalVaue(int value);
    void ResetDayValue();
    void ResetTotalValue();
    // Gives back what a clear took: adds `day` and `total` to the counters
    // (strikes made since the clear stay counted), writes, then posts
    // "OnHandleTotalMessage". The history is not touched: a clear never was.
    void RestoreCleared(std::int64_t day, std::int64_t total);
    void UpdatePlayGameCount();

    // Waits for the writer's last write, then stores the record again when
    // the last write reached neither copy or left history rows unstored (at
    // the end of a run, so strikes counted in memory get one more chance),
    // and waits for that write too: both copies and the history's table then
    // hold what is in memory, as far as the disk lets them. False when the
    // last write reached neither copy: what is shown lives only in memory.
    bool Flush();
    // Returns once the record file holds every change made so far, or the
    // mirror does where the file failed: a killed process keeps them. Runs
    // before anything shows a change (FrameStage::BeforeShowing).
    void WaitForFile();
    // Logs what the writer thread reported and acts on it (every frame, and
    // before every write).
    void CatchUp();

    // The data folder's disk has too little room left for the record, its
    // mirror and the database's journal.
    static bool DiskIsFull();

    // Every day with merit, by day number (MeritDay), read on first use.
    const std::map<int, MeritDay>& HistoryDays();

    // When the strikes only the journal holds are due to be folded into the record.
    engine::FrameNeed FoldNeed() const;

private:
    UserDataManager();
    enum class Write { Change, Fold };
    // Stores the whole record. A Change waits for its file before the next
    // frame shows; a Fold only brings the record up with the journal.
    void WriteData(Write kind = Write::Change);
    // A strike's write: the counters to the journal, or the whole record.
    void WriteCounters();
    // Folds the journal's strikes into the record once the pace allows.
    void FoldWhenDue();
    // Starts the journal afresh beside the record as read.
    void StartJournal(const JsonDataTool::ReadResult& read);
    // The journal failed: every later change is written whole.
    void DropJournal(const std::string& error);
    // Replaces a long journal by what it needs to say, once the record it
    // knows is on the disk.
    void ShortenJournal(const RecordWriter::News& news);
    std::string MemberLine();
    // How a write turned out: the tip and the log when nothing was stored.
    void Settle(JsonDataTool::Written written);
    void LogOnce(const std::string& line);
    // The record; logs and answers nullptr after Dispose.
    UserData* Record() const;
    // Raises the record's day row to the record's day count once the history
    // reads; true when it was raised.
    bool KeepHistoryUp();
    // A tip and an error line when the data folder's disk is (nearly) full.
    void TellAFullDisk();

    std::unique_ptr<UserData> userData;
    MeritHistory history;
    std::string filePath; // file name in the store's folder, also the mirror's key
    // The history was read and its row of the record's day caught up with the
    // record; until then (the database locked at start) every change tries again.
    bool historyKeptUp = false;
    bool unstored = false; // the last write reached neither copy; the user has been told
    // The file did not take the last write, so the mirror is the newer copy:
    // until a write reaches both, each one waits for the disk, because a file
    // replaced but not yet synced would not be read before the mirror.
    bool fileLags = false;
    engine::RepeatedErrors errors; // the writer's error lines, each logged once until a write reaches both copies
    std::unique_ptr<RecordJournal> journal; // none: every change is written whole
    std::int64_t journalNumber = 0;         // the number of the journal's last line
    bool changeOnItsWay = false;            // a Change not yet waited for by WaitForFile
    bool foldDue = false;                   // the journal holds strikes the record does not
    std::chrono::steady_clock::time_point lastWhole{}; // when the whole record was last handed over
    std::unique_ptr<RecordWriter> writer;
};
