#include "app/data/UserDataManager.h"

#include "app/core/AppConstant.h"
#include "app/core/MessageManager.h"
#include "app/core/StoreCipher.h"
#include "app/core/TipNotice.h"
#include "app/data/JsonDataTool.h"
#include "app/data/LocalTimestamp.h"
#include "app/data/StoreVersions.h"
#include "engine/core/Log.h"
#include "engine/platform/Paths.h"
#include "engine/storage/FileSystem.h"
#include "engine/time/FrameSteps.h"

#include <limits>

namespace {

// A tip on the screen and an error line, which reaches stderr whatever the
// log switch says.
void Tell(const std::string& tip, const std::string& line)
{
    engine::Log::Error(line);
    TipNotice::Show(tip);
}

} // namespace

UserDataManager::UserDataManager() : filePath("woodenfish.tavvel") {}

void UserDataManager::Init()
{
    Singleton<UserDataManager>::Init();
    [[maybe_unused]] static const bool hookedIntoFrames = [] {
        engine::FrameSteps::Add(engine::FrameStage::BeforeShowing, [] {
            if (HasInstance())
                Instance().WaitForFile();
        });
        engine::FrameSteps::Add(engine::FrameStage::EndOfFrame, [] {
            if (HasInstance()) {
                Instance().CatchUp();
                Instance().FoldWhenDue();
            }
        });
        engine::FrameSteps::AddNeed([] { return HasInstance() ? Instance().FoldNeed() : engine::FrameNeed::None(); });
        return true;
    }();
    JsonDataTool::ReadResult read;
    userData = std::make_unique<UserData>(JsonDataTool::ReadJson<UserData>(filePath, read));
    if (read.source == JsonDataTool::Source::Unreadable)
        Tell("功德记录读不出来，原档已留存，从零记起",
             "the stored merit record cannot be read; it is kept beside the record and a new record is started");
    const std::optional<StoreVersions> versions = StoreVersions::Read(filePath);
    fileLags = versions && versions->MirrorIsNewer();
    writer = std::make_unique<RecordWriter>();
    StartJournal(read);
    TellAFullDisk();
    if (KeepHistoryUp())
        WriteData();
}

namespace {

// Below this the record, its mirror and the database's journal may not fit.
constexpr std::uint64_t LeastFreeBytes = 1 << 20;

std::optional<std::uint64_t> FreeBytesOfTheDataFolder()
{
    const std::string folder = engine::Paths::PersistentDataPath();
    return folder.empty() ? std::nullopt : engine::FileSystem::FreeBytes(folder);
}

} // namespace

bool UserDataManager::DiskIsFull()
{
    const std::optional<std::uint64_t> free = FreeBytesOfTheDataFolder();
    return free && *free < LeastFreeBytes;
}

void UserDataManager::TellAFullDisk()
{
    const std::string folder = engine::Paths::PersistentDataPath();
    const std::optional<std::uint64_t> free = FreeBytesOfTheDataFolder();
    if (free && *free < LeastFreeBytes)
        Tell("存储空间已满，功德可能存不下，请先腾出空间",
             "the disk of " + folder + " is full (" + std::to_string(*free) +
                 " bytes free): merit counted now may not be stored");
}

bool UserDataManager::KeepHistoryUp()
{
    if (historyKeptUp || !userData)
        return false;
    // The day's row catches up with a record whose file was written, and the
    // process killed, before the writer committed the row with the mirror; or
    // with the strikes counted while the history could not be read.
    const int day = MeritDay::DayOf(LocalTimestamp::ToLocal(userData->lastTimestamp));
    const bool raised = history.KeepUpWith(day, userData->dayValue);
    historyKeptUp = history.Knows(day);
    return raised;
}

void UserDataManager::StartJournal(const JsonDataTool::ReadResult& read)
{
    const engine::DesCbc* cipher = StoreCipher::Current();
    if (!cipher || read.source == JsonDataTool::Source::Unavailable || read.storedText.empty())
        return;
    // The record as stored, then the counters as read (the journal's own included).
    journalNumber = read.journalNumber;
    ++journalNumber;
    std::string lines = RecordJournal::RecordLine(*cipher, journalNumber, RecordJournal::Digest(read.storedText), false);
    lines += MemberLine();
    journal = std::make_unique<RecordJournal>(RecordJournal::PathFor(AppConstant::JsonDataPath() + filePath));
    std::string error;
    if (!journal->Restart(lines, error))
        DropJournal(error);
}

std::string UserDataManager::MemberLine()
{
    return RecordJournal::MemberLine(*StoreCipher::Current(), ++journalNumber,
                                     {{"totalValue", userData->totalValue},
                                      {"dayValue", userData->dayValue},
                                      {"lastTimestamp", userData->lastTimestamp}});
}

void UserDataManager::DropJournal(const std::string& error)
{
    journal.reset();
    LogOnce("the record's journal cannot be written (" + error + "): every change is stored whole");
}

UserDataManager::~UserDataManager()
{
    if (foldDue)
        WriteData(Write::Fold);
}

void UserDataManager::Dispose()
{
    if (foldDue)
        WriteData(Write::Fold);
    writer.reset();
    journal.reset();
    foldDue = false;
    changeOnItsWay = false;
    userData.reset();
    history = MeritHistory();
    historyKeptUp = false;
    errors = engine::RepeatedErrors();
}

UserData* UserDataManager::Record() const
{
    if (!userData)
        engine::Log::Error("the user data is disposed");
    return userData.get();
}

void UserDataManager::WriteData(Write kind)
{
    UserData* data = Record();
    if (!data || !writer)
        return;
    CatchUp();
    std::optional<RecordSnapshot> snapshot = JsonDataTool::Unsealed(filePath, *data);
    if (!snapshot) {
        Settle(JsonDataTool::Written::Neither);
        return;
    }
    snapshot->days = history.Changed();
    if (journal) {
        snapshot->journalPath = journal->Path();
        snapshot->journalNumber = ++journalNumber;
        snapshot->journalLine = [cipher = *StoreCipher::Current(), number = journalNumber,
                                 change = kind == Write::Change](std::uint64_t digest) {
            return RecordJournal::RecordLine(cipher, number, digest, change);
        };
    }
    foldDue = false;
    lastWhole = std::chrono::steady_clock::now();
    // While a copy is missing a write, the whole write waits for the disk.
    if (!unstored && !fileLags) {
        writer->Submit(std::move(*snapshot));
        changeOnItsWay = changeOnItsWay || kind == Write::Change;
        return;
    }
    writer->Wait();
    snapshot->Seal();
    std::string failure;
    const bool fileWritten = JsonDataTool::WriteFile(*snapshot, true, failure);
    if (!fileWritten)
        LogOnce(failure);
    writer->WriteMirrorNow(*snapshot, fileWritten);
    CatchUp();
}

// Both clears fileLags, MirrorOnly sets it, and other outcomes leave it alone. The tip belongs to
// the step into the unstored state, so five failed writes in a row show it once; the first outcome
// other than Neither ends that state and logs the recovery.
void UserDataManager::Settle(JsonDataTool::Written written)
{
    // A write that missed the mirror left the versions as they were.
    if (written == JsonDataTool::Written::Both || written == JsonDataTool::Written::MirrorOnly)
        fileLags = written == JsonDataTool::Written::MirrorOnly;
    if (written != JsonDataTool::Written::Neither) {
        if (unstored)
            engine::Log::Warning("the merit record is stored again");
        unstored = false;
        return;
    }
    if (!unstored)
        Tell("功德暂时存不下，先记在这里，稍后再存",
             "the merit record cannot be stored; it is kept in memory and stored again with every change");
    unstored = true;
}

void UserDataManager::WriteCounters()
{
    if (!journal || changeOnItsWay || unstored || fileLags || !Record()) {
        WriteData();
        return;
    }
    CatchUp();
    std::string error;
    if (!journal->Append(MemberLine(), error)) {
        DropJournal(error);
        WriteData();
        return;
    }
    foldDue = true;
    FoldWhenDue();
}

void UserDataManager::FoldWhenDue()
{
    if (foldDue && std::chrono::steady_clock::now() >= lastWhole + RecordWriter::Pace)
        WriteData(Write::Fold);
}

engine::FrameNeed UserDataManager::FoldNeed() const
{
    if (!foldDue)
        return engine::FrameNeed::None();
    const std::chrono::duration<double> wait = lastWhole + RecordWriter::Pace - std::chrono::steady_clock::now();
    return engine::FrameNeed::In(wait.count());
}

void UserDataManager::ShortenJournal(const RecordWriter::News& news)
{
    // Enough lines for a few seconds of strikes.
    constexpr std::size_t LongJournal = 64 * 1024;
    if (!journal || !news.idle || news.latest != JsonDataTool::Written::Both || journal->Size() < LongJournal ||
        news.latestJournalNumber == 0)
        return;
    // The record on the disk is the last one written: its line, then the counters now.
    std::string lines =
        RecordJournal::RecordLine(*StoreCipher::Current(), news.latestJournalNumber, news.latestDigest, false);
    lines += MemberLine();
    std::string error;
    if (!journal->Restart(lines, error))
        DropJournal(error);
}

void UserDataManager::CatchUp()
{
    if (!writer)
        return;
    RecordWriter::News news = writer->TakeNews();
    ShortenJournal(news);
    history.MarkStored(news.storedDays);
    for (const std::string& line : news.errors)
        LogOnce(line);
    if (news.latest) {
        if (*news.latest == JsonDataTool::Written::Both)
            errors.End();
        Settle(*news.latest);
    }
}

void UserDataManager::LogOnce(const std::string& line) { errors.Log(line); }

bool UserDataManager::Flush()
{
    if (!writer)
        return true;
    writer->Wait();
    CatchUp();
    if (!unstored && !history.HasChanges() && !foldDue)
        return true;
    WriteData(Write::Fold);
    writer->Wait();
    CatchUp();
    return !unstored;
}

void UserDataManager::WaitForFile()
{
    // A fold only brings the record up with the journal, which holds its strikes already.
    if (writer && changeOnItsWay)
        writer->WaitReplaced();
    changeOnItsWay = false;
}

const std::map<int, MeritDay>& UserDataManager::HistoryDays() { return history.Days(); }

// Record() logs, so a read through this or the getters below adds an error line after Dispose, and
// answers 0.
int UserDataManager::WoodenFishID() const { return Record() ? userData->woodenFishId : 0; }
std::int64_t UserDataManager::DayValue() const { return Record() ? userData->dayValue : 0; }
std::int64_t UserDataManager::TotalValue() const { return Record() ? userData->totalValue : 0; }
int UserDataManager::PlayGameCount() const { return Record() ? userData->playGameCount : 0; }
int UserDataManager::Vibrate() const { return Record() ? userData->vibrate : 0; }
int UserDataManager::Sound() const { return Record() ? userData->sound : 0; }
int UserDataManager::MusicId() const { return Record() ? userData->musicId : 0; }
int UserDataManager::PrayId() const { return Record() ? userData->prayId : 0; }
int UserDataManager::TextID() const { return Record() ? userData->textId : 0; }
int UserDataManager::ShowTip() const { return Record() ? userData->showTip : 0; }
int UserDataManager::SceneID() const { return Record() ? userData->sceneId : 0; }

void UserDataManager::UpdateWoodenFish(int id)
{
    if (UserData* data = Record()) {
        data->woodenFishId = id;
        WriteData();
    }
}

void UserDataManager::UpdateSceneID(int id)
{
    if (UserData* data = Record()) {
        data->UpdateSceneID(id);
        WriteData();
    }
}

void UserDataManager::UpdateTextID(int id)
{
    if (UserData* data = Record()) {
        data->UpdateTextID(id);
        WriteData();
    }
}

void UserDataManager::UpdatePrayId(int id)
{
    if (UserData* data = Record()) {
        data->UpdatePrayId(id);
        WriteData();
    }
}

void UserDataManager::UpdateMusicId(int music)
{
    if (UserData* data = Record()) {
        data->musicId = music;
        WriteData();
    }
}

void UserDataManager::UpdateSound(int sound)
{
    if (UserData* data = Record()) {
        data->sound = sound;
        WriteData();
    }
}

void UserDataManager::UpdateVibrate(int vibrate)
{
    if (UserData* data = Record()) {
        data->vibrate = vibrate;
        WriteData();
    }
}

void UserDataManager::UpdateShowTip(int state)
{
    if (UserData* data = Record()) {
        data->UpdateShowTip(state);
        WriteData();
    }
}

engine::Handle<PrayData> UserDataManager::GetPrayData(int id)
{
    UserData* data = Record();
    return data ? engine::Handle<PrayData>(data->GetPrayData(id)) : engine::Handle<PrayData>();
}

void UserDataManager::UpdatePrayData(int id, int leftTime, int middleTime, int rightTime)
{
    if (UserData* data = Record()) {
        data->UpdatePrayData(id, leftTime, middleTime, rightTime);
        WriteData();
    }
}

void UserDataManager::SpendOnPrayData(int cost, int id, int leftTime, int middleTime, int rightTime)
{
    if (UserData* data = Record()) {
        // With a total of 30 and a cost of 50 the total becomes 0 and the offering is still
        // extended. The day's merit and the history are not touched by spending.
        data->UpdateTotalValue(-cost);
        data->UpdatePrayData(id, leftTime, middleTime, rightTime);
        WriteData();
        MessageManager::BroadMessage("OnHandleTotalMessage");
    }
}

void UserDataManager::UpdateLastTimestamp()
{
    if (UserData* data = Record()) {
        data->UpdateLastTimestamp();
        WriteData();
    }
}

void UserDataManager::UpdateDayValue(int value, MeritSource source)
{
    if (UserData* data = Record()) {
        data->UpdateLastTimestamp();
        data->UpdateDayValue(value);
        history.Add(MeritDay::DayOf(LocalTimestamp::ToLocal(data->lastTimestamp)), source, value);
        KeepHistoryUp();
        data->UpdateTotalValue(value);
        WriteCounters();
        MessageManager::BroadMessage("OnHandleTotalMessage");
    }
}

void UserDataManager::UpdateTotalVaue(int value)
{
    if (UserData* data = Record()) {
        data->UpdateTotalValue(value);
        WriteData();
        // Sent after WriteData, which as a rule has only handed the snapshot over: the file may
        // not hold the new total yet.
        MessageManager::BroadMessage("OnHandleTotalMessage");
    }
}

void UserDataManager::ResetDayValue()
{
    if (UserData* data = Record()) {
        // Clears the record's counter alone; the history's row for the day and the time of the
        // last reset stay.
        data->dayValue = 0;
        WriteData();
    }
}

void UserDataManager::ResetTotalValue()
{
    if (UserData* data = Record()) {
        data->totalValue = 0;
        WriteData();
    }
}

void UserDataManager::RestoreCleared(std::int64_t day, std::int64_t total)
{
    UserData* data = Record();
    if (!data)
        return;
    auto add = [](std::int64_t& value, std::int64_t back) {
        if (back > 0 && __builtin_add_overflow(value, back, &value))
            value = std::numeric_limits<std::int64_t>::max();
    };
    add(data->dayValue, day);
    add(data->totalValue, total);
    WriteData();
    MessageManager::BroadMessage("OnHandleTotalMessage");
}

void UserDataManager::UpdatePlayGameCount()
{
    if (UserData* data = Record()) {
        data->UpdatePlayGameCount();
        WriteData();
    }
}
