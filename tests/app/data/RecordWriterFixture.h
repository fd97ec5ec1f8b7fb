#pragma once
// The record writer's tests: snapshots of a record of some merit, and what
// the file and the mirror hold.
#include "app/data/RecordWriter.h"
#include "app/data/StoreFixture.h"
#include "app/data/StoreVersions.h"
#include "app/data/UserData.h"
#include "engine/storage/FileSystem.h"

class RecordWriterTest : public StoreFixture {
protected:
    // A snapshot of a record of `total` merit.
    static RecordSnapshot Record(std::int64_t total)
    {
        UserData record;
        record.totalValue = total;
        return *JsonDataTool::Snapshot(Key, record);
    }
    std::string FileText() const
    {
        std::string error;
        return engine::FileSystem::ReadAll(FilePath(), error).value_or("");
    }
    static std::string AsStored(const RecordSnapshot& snapshot) { return JsonDataTool::ByteOrderMark + snapshot.cipherText; }
    static StoreVersions Versions() { return StoreVersions::Read(Key).value_or(StoreVersions{}); }
    static std::int64_t StoredTotal() { return JsonDataTool::ReadJson<UserData>(Key).totalValue; }

    static constexpr const char* Key = "woodenfish.tavvel";
};

