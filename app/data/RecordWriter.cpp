#include "app/data/RecordWriter.h"

#include "engine/platform/Threads.h"
#include "engine/storage/FileSystem.h"

#include <utility>

using Written = JsonDataTool::Written;

RecordWriter::Stages RecordWriter::DefaultStages()
{
    return engine::Threads::Available() ? Stages::OnThreads : Stages::OnCaller;
}

RecordWriter::RecordWriter(Stages stages) : stages_(stages)
{
    if (stages_ == Stages::OnCaller)
        return;
    syncThread_ = std::thread([this] { SyncFiles(); });
    fileThread_ = std::thread([this] { ReplaceFiles(); });
}

RecordWriter::~RecordWriter()
{
    if (stages_ == Stages::OnCaller) {
        SyncOnCaller(true);
        return;
    }
    // The file thread first: its last snapshot still goes to the sync thread.
    {
        std::lock_guard lock(mutex_);
        stopFiles_ = true;
    }
    forFiles_.notify_one();
    forSyncs_.notify_one(); // the end skips the pause
    fileThread_.join();
    {
        std::lock_guard lock(mutex_);
        stopSyncs_ = true;
    }
    forSyncs_.notify_one();
    syncThread_.join();
}

void RecordWriter::Submit(RecordSnapshot snapshot)
{
    if (stages_ == Stages::OnCaller) {
        ReplaceOnCaller(std::move(snapshot));
        return;
    }
    bool idle = false;
    {
        std::lock_guard lock(mutex_);
        // A busy file thread looks for the next snapshot before it sleeps.
        idle = !toReplace_ && !replacing_;
        toReplace_ = std::move(snapshot);
    }
    if (idle)
        forFiles_.notify_one();
}

void RecordWriter::WaitReplaced()
{
    if (stages_ == Stages::OnCaller)
        return; // Submit has replaced the file
    std::unique_lock lock(mutex_);
    finished_.wait(lock, [this] { return !toReplace_ && !replacing_; });
}

void RecordWriter::Wait()
{
    if (stages_ == Stages::OnCaller) {
        SyncOnCaller(true);
        return;
    }
    std::unique_lock lock(mutex_);
    WaitUntilIdle(lock, true);
}

void RecordWriter::WaitUntilIdle(std::unique_lock<std::mutex>& lock, bool files)
{
    ++hurry_;
    forSyncs_.notify_one();
    finished_.wait(lock, [this, files] {
        return !toSync_ && !syncing_ && (!files || (!toReplace_ && !replacing_));
    });
    --hurry_;
}

JsonDataTool::Written RecordWriter::WriteMirrorNow(const RecordSnapshot& snapshot, bool fileWritten)
{
    if (stages_ == Stages::OnCaller) {
        SyncOnCaller(true);
        std::vector<std::string> errors;
        const Written written = Mirror(snapshot, fileWritten, errors);
        Report(snapshot, written, errors);
        return written;
    }
    std::unique_lock lock(mutex_);
    WaitUntilIdle(lock, true);
    return MirrorNow(lock, snapshot, fileWritten, {});
}

JsonDataTool::Written RecordWriter::MirrorNow(std::unique_lock<std::mutex>& lock, const RecordSnapshot& snapshot,
                                              bool fileWritten, std::vector<std::string> errors)
{
    // Holding the lock keeps the sync thread from starting a round meanwhile.
    WaitUntilIdle(lock, false);
    const Written written = Mirror(snapshot, fileWritten, errors);
    Report(snapshot, written, errors);
    return written;
}

RecordWriter::News RecordWriter::TakeNews()
{
    if (stages_ == Stages::OnCaller)
        SyncOnCaller(false);
    std::lock_guard lock(mutex_);
    News news = std::exchange(news_, News{});
    news.idle = !toReplace_ && !replacing_ && !toSync_ && !syncing_;
    return news;
}

void RecordWriter::ReplaceOnCaller(RecordSnapshot snapshot)
{
    snapshot.Seal();
    std::string failure;
    if (JsonDataTool::WriteFile(snapshot, false, failure)) {
        toSync_ = std::move(snapshot); // it holds every change of a snapshot still waiting there
        SyncOnCaller(false);
        return;
    }
    SyncOnCaller(true); // the snapshots before it first
    std::vector<std::string> errors{failure};
    const Written written = Mirror(snapshot, false, errors); // kept by the mirror before it counts as replaced
    Report(snapshot, written, errors);
}

void RecordWriter::SyncOnCaller(bool now)
{
    if (!toSync_ || (!now && std::chrono::steady_clock::now() < lastRound_ + Pace))
        return;
    lastRound_ = std::chrono::steady_clock::now();
    RecordSnapshot snapshot = std::move(*toSync_);
    toSync_.reset();
    std::vector<std::string> errors;
    const Written written = Store(snapshot, errors);
    Report(snapshot, written, errors);
}

void RecordWriter::ReplaceFiles()
{
    std::unique_lock lock(mutex_);
    for (;;) {
        forFiles_.wait(lock, [this] { return toReplace_ || stopFiles_; });
        if (!toReplace_)
            return; // stopping, with nothing left to write
        RecordSnapshot snapshot = std::move(*toReplace_);
        toReplace_.reset();
        replacing_ = true;
        lock.unlock();
        snapshot.Seal();
        std::string failure;
        const bool replaced = JsonDataTool::WriteFile(snapshot, false, failure);
        lock.lock();
        if (replaced) {
            toSync_ = std::move(snapshot); // it holds every change of a snapshot still waiting there
            forSyncs_.notify_one();
        } else {
            MirrorNow(lock, snapshot, false, {failure}); // kept by the mirror before it counts as replaced
        }
        replacing_ = false;
        finished_.notify_all();
    }
}

void RecordWriter::SyncFiles()
{
    std::unique_lock lock(mutex_);
    for (;;) {
        forSyncs_.wait(lock, [this] { return toSync_ || stopSyncs_; });
        if (!toSync_)
            return; // stopping, with nothing left to write
        forSyncs_.wait_until(lock, lastRound_ + Pace, [this] { return stopFiles_ || hurry_ > 0; });
        lastRound_ = std::chrono::steady_clock::now();
        RecordSnapshot snapshot = std::move(*toSync_);
        toSync_.reset();
        syncing_ = true;
        lock.unlock();
        std::vector<std::string> errors;
        const Written written = Store(snapshot, errors);
        lock.lock();
        syncing_ = false;
        Report(snapshot, written, errors);
        finished_.notify_all();
    }
}

JsonDataTool::Written RecordWriter::Store(const RecordSnapshot& snapshot, std::vector<std::string>& errors)
{
    // The file first: the versions committed with the mirror may only say the
    // file holds this generation once it is on the disk.
    std::string error;
    const bool fileWritten = engine::FileSystem::SyncReplaced(snapshot.filePath, error);
    if (!fileWritten)
        errors.push_back(JsonDataTool::FileFailure(error));
    return Mirror(snapshot, fileWritten, errors);
}

JsonDataTool::Written RecordWriter::Mirror(const RecordSnapshot& snapshot, bool fileWritten,
                                           std::vector<std::string>& errors)
{
    std::string error;
    const bool mirrored = JsonDataTool::WriteMirror(mirror_, snapshot, fileWritten, error);
    if (!mirrored)
        errors.push_back(JsonDataTool::MirrorFailure(error));
    return JsonDataTool::Reached(fileWritten, mirrored);
}

void RecordWriter::Report(const RecordSnapshot& snapshot, Written written, const std::vector<std::string>& errors)
{
    news_.errors.insert(news_.errors.end(), errors.begin(), errors.end());
    news_.latest = written;
    news_.latestJournalNumber = snapshot.journalNumber;
    news_.latestDigest = snapshot.digest;
    if (written == Written::Both || written == Written::MirrorOnly)
        news_.storedDays.insert(news_.storedDays.end(), snapshot.days.begin(), snapshot.days.end());
}
