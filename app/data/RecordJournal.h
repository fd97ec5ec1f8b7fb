#pragma once
// A journal beside a stored record ("<record file>.journal"): after each
// change, the members a change of the counters touches, as one enciphered
// line, so that a strike costs the append of a few dozen bytes and not the
// whole record. A killed process keeps what it appended (the page cache
// survives it). The journal is never synced: it would make each append wait
// for the disk. The record it is folded into is, at most a pace later, so a
// power cut loses no more than it did before there was a journal; whatever
// part of the journal the disk kept only ever says what really happened.
//
// Every line has a number, growing with each change across runs. A change
// only the journal holds is a member line. Each write of the record file
// appends, just before the file is replaced, a record line: the digest of the
// record's stored text, and whether it carries a change of other members (an
// offering lit, a setting) or only brings the record up with the journal.
// Reading takes the record as stored, finds the newest record line whose
// digest is that text's, and lays over the record the newest member line
// numbered after it, but before any later record line of a change: counters
// that followed a change the stored record lacks (a power cut took it) are
// not laid over it. A record the journal knows nothing of (written before it,
// or by a start that rewrote it) is taken as it is. Lines cut short by a kill
// (no line end), lines of another key and garbage are left out.
#include "engine/crypto/DesCbc.h"
#include "engine/json/JsonRecord.h"

#include <cstdint>
#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

class RecordJournal {
public:
    struct Entry {
        std::int64_t number = 0;
        std::optional<std::uint64_t> record; // a record line: the digest of the record text written with it
        bool change = false;                 // a record line of a change of other members
        engine::OrderedJson members;         // a member line: an object, the members as they were after the change
    };
    // What a journal says about a stored record.
    struct Reading {
        std::optional<engine::OrderedJson> members; // newer than the record: to be laid over it
        std::int64_t lastNumber = 0;                // the highest line number found (0: none)
        int unreadable = 0;                         // whole lines that did not read
    };

    static std::string PathFor(const std::string& recordPath);
    // The digest of a record's stored text (the Base64 text, without the byte-order mark).
    static std::uint64_t Digest(std::string_view recordText);
    // Whole-number members by name, as a strike changes them.
    using Members = std::initializer_list<std::pair<const char*, std::int64_t>>;
    // One line of the journal, its end included.
    static std::string RecordLine(const engine::DesCbc& cipher, std::int64_t number, std::uint64_t digest, bool change);
    static std::string MemberLine(const engine::DesCbc& cipher, std::int64_t number, Members members);
    // The journal at `path` read against the record whose stored text is `recordText`.
    static Reading Read(const std::string& path, std::string_view recordText, const engine::DesCbc& cipher);
    // Appends `line` to the journal at `path`, opening and closing it: for the
    // record's writer, on any thread.
    static bool AppendTo(const std::string& path, std::string_view line, std::string& error);

    // The main thread's journal at `path`.
    explicit RecordJournal(std::string path) : path_(std::move(path)) {}
    const std::string& Path() const { return path_; }
    bool Append(std::string_view line, std::string& error);
    // Replaces the journal with the single `line` (written and swapped in,
    // unsynced), so that it does not grow without end.
    bool Restart(std::string_view line, std::string& error);
    // Bytes in the journal since the last Restart.
    std::size_t Size() const { return size_; }

private:
    std::string path_;
    std::size_t size_ = 0;
};
