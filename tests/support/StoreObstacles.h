#pragma once
// Makes a copy of the player record refuse its writes, the way a disk that
// cannot be written does, for root as for anyone: a folder where the record
// file's temporary file and its journal must go (the journal moved aside
// meanwhile), and a second connection holding the key-value store's write
// lock (reads still work, as on a read-only disk).
#include "engine/storage/FileSystem.h"

#include <gtest/gtest.h>
#include <sqlite3.h>

#include <chrono>
#include <filesystem>
#include <string>
#include <thread>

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
        // A write still on its way may hold either name for a moment: the
        // block waits for it (a journal line it leaves is dropped, which only
        // ever makes the journal say less).
        std::error_code ignored;
        for (int tries = 0; tries < 2000 && !(IsFolder(Temporary()) && IsFolder(Journal())); ++tries) {
            std::filesystem::create_directories(Temporary(), ignored);
            if (std::filesystem::is_regular_file(Journal(), ignored) &&
                !std::filesystem::exists(Journal() + ".aside", ignored))
                std::filesystem::rename(Journal(), Journal() + ".aside", ignored);
            else if (std::filesystem::is_regular_file(Journal(), ignored))
                std::filesystem::remove(Journal(), ignored);
            std::filesystem::create_directories(Journal(), ignored);
            if (!(IsFolder(Temporary()) && IsFolder(Journal())))
                std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        ASSERT_TRUE(IsFolder(Temporary()) && IsFolder(Journal())) << "the record file could not be blocked";
    }
    void UnblockFile()
    {
        std::error_code ignored;
        std::filesystem::remove(Temporary(), ignored);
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
    std::string Temporary() const { return engine::FileSystem::TemporaryPathFor(recordPath_); }
    std::string Journal() const { return recordPath_ + ".journal"; }
    static bool IsFolder(const std::string& path)
    {
        std::error_code ignored;
        return std::filesystem::is_directory(path, ignored);
    }

    std::string recordPath_;
    std::string databasePath_;
    sqlite3* lock_ = nullptr;
};
