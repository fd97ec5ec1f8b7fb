#pragma once
// One state of a stored record on its way to the disk: the enciphered text
// (or the means to make it) and the places it goes to, fixed when it was
// taken, so a writer on another thread needs nothing else. The merit
// history's rows ride along, to be committed in the mirror's transaction.
#include "app/data/MeritDay.h"
#include "app/data/RecordJournal.h"

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

struct RecordSnapshot {
    std::string key;          // the record's file name, also the mirror's key
    std::string folderPath;   // the store's folder, holding the record file
    std::string filePath;     // the record file
    std::string databasePath; // the key-value store's database, which holds the mirror
    std::string cipherText;   // the Base64 text, without the byte-order mark; made by Seal when taken unsealed
    // Makes cipherText from the record as it was when the snapshot was taken,
    // on whichever thread writes it; empty once sealed.
    std::function<std::string()> seal;
    // Every history row not yet committed, with its counts when the snapshot
    // was taken: a snapshot that takes the place of an older one carries the
    // older one's rows too, and a row stored twice changes nothing.
    std::vector<MeritDay> days;
    // The record's journal (RecordJournal), when it keeps one: the number of
    // the record line appended just before the file is replaced, and the
    // line's maker, given the record's digest. Empty: no journal.
    std::string journalPath;
    std::int64_t journalNumber = 0;
    std::function<std::string(std::uint64_t digest)> journalLine;
    std::uint64_t digest = 0; // of cipherText, made by Seal for a journal

    void Seal()
    {
        if (seal) {
            cipherText = seal();
            seal = nullptr;
        }
        if (journalLine)
            digest = RecordJournal::Digest(cipherText);
    }
};
