#pragma once
// One state of a stored record on its way to the disk: the enciphered text
// and the places it goes to, fixed when it was taken, so a writer on another
// thread needs nothing else.
#include <string>

struct RecordSnapshot {
    std::string key;          // the record's file name, also the mirror's key
    std::string filePath;     // the record file
    std::string databasePath; // the key-value store's database, which holds the mirror
    std::string cipherText;   // the Base64 text, without the byte-order mark
};
