#pragma once
// Makes a copy of the player record refuse its writes, the way a disk that
// cannot be written does, for root as for anyone: a folder where the record
// file's temporary file and its journal must go (the journal moved aside
// meanwhile), and a second connection holding the key-value store's write
// lock (reads still work, as on a read-only disk).
#include "engine/storage/FileSystem.h"

#include <gtest/gtest.h>
#include <sqlite3.h>

#include <filesystem>
#include <string>

class StoreObstacles {
public:
    // The record file and the key-value store's database file.
    StoreObstacles(std::string recordPath, std::string databasePath)
        : recordPath_(std::move(recordPath)), databasePath_(std::move(databasePath))
    {
    }
    StoreObstacles(const StoreObstacles&) = delete;
    StoreObstacles& operator=(const StoreObstacles&) = delete;
    ~StoreObstacles()
    {
        UnblockFile();
        UnblockMirror();
    }

    void BlockFile()
    {
        std::filesystem::create_directories(engine::FileSystem::TemporaryPathFor(recordPath_));
        std::error_code ignored;
        std::filesystem::rename(Journal(), Journal() + ".aside", ignored);
        std::filesystem::create_directories(Journal());
    }
    void UnblockFile()
    {
        std::error_code ignored;
        std::filesystem::remove(engine::FileSystem::TemporaryPathFor(recordPath_), ignored);
        if (std::filesystem::is_directory(Journal(), ignored) && std::filesystem::remove(Journal(), ignored))
            std::filesystem::rename(Journal() + ".aside", Journal(), ignored);
    }

    void BlockMirror()
    {
        ASSERT_EQ(sqlite3_open(databasePath_.c_str(), &lock_), SQLITE_OK);
        sqlite3_busy_timeout(lock_, 5000); // a commit of the record's writer may be under way
        ASSERT_EQ(sqlite3_exec(lock_, "BEGIN IMMEDIATE;", nullptr, nullptr, nullptr), SQLITE_OK);
    }
    void UnblockMirror()
    {
        if (!lock_)
            return;
        sqlite3_exec(lock_, "ROLLBACK;", nullptr, nullptr, nullptr);
        sqlite3_close(lock_);
        lock_ = nullptr;
    }

    void BlockBoth()
    {
        BlockFile();
        BlockMirror();
    }
    void UnblockBoth()
    {
        UnblockFile();
        UnblockMirror();
    }

private:
    std::string Journal() const { return recordPath_ + ".journal"; }

    std::string recordPath_;
    std::string databasePath_;
    sqlite3* lock_ = nullptr;
};
