#include "app/data/RecordWriter.h"

#include "engine/storage/FileSystem.h"

#include <utility>

using Written = JsonDataTool::Written;

RecordWriter::RecordWriter() : thread_([this] { Run(); }) {}

RecordWriter::~RecordWriter()
{
    {
        std::lock_guard lock(mutex_);
        stopping_ = true;
    }
    changed_.notify_all();
    thread_.join();
}

void RecordWriter::Submit(RecordSnapshot snapshot)
{
    bool news = false;
    {
        std::lock_guard lock(mutex_);
        // A writer that already has a snapshot waiting will take this one in its place.
        news = !waiting_;
        waiting_ = std::move(snapshot);
    }
    if (news)
        changed_.notify_all();
}

void RecordWriter::Wait()
{
    std::unique_lock lock(mutex_);
    WaitUntilIdle(lock);
}

void RecordWriter::WaitUntilIdle(std::unique_lock<std::mutex>& lock)
{
    hurry_ = true;
    changed_.notify_all();
    changed_.wait(lock, [this] { return !waiting_ && !busy_; });
    hurry_ = false;
}

JsonDataTool::Written RecordWriter::WriteMirrorNow(const RecordSnapshot& snapshot, bool fileWritten)
{
    std::unique_lock lock(mutex_);
    WaitUntilIdle(lock);
    std::vector<std::string> errors;
    const Written written = Mirror(snapshot, fileWritten, errors);
    Report(snapshot, written, errors);
    return written;
}

RecordWriter::News RecordWriter::TakeNews()
{
    std::lock_guard lock(mutex_);
    return std::exchange(news_, News{});
}

void RecordWriter::Run()
{
    std::unique_lock lock(mutex_);
    for (;;) {
        changed_.wait(lock, [this] { return waiting_ || stopping_; });
        if (!waiting_)
            return; // stopping, with nothing left to write
        changed_.wait_until(lock, lastRound_ + Pace, [this] { return stopping_ || hurry_; });
        lastRound_ = std::chrono::steady_clock::now();
        RecordSnapshot snapshot = std::move(*waiting_);
        waiting_.reset();
        busy_ = true;
        lock.unlock();
        std::vector<std::string> errors;
        const Written written = Store(snapshot, errors);
        lock.lock();
        busy_ = false;
        Report(snapshot, written, errors);
        changed_.notify_all();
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
    if (written == Written::Both || written == Written::MirrorOnly)
        news_.storedDays.insert(news_.storedDays.end(), snapshot.days.begin(), snapshot.days.end());
}
