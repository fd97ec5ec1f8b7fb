#pragma once
// A connection of its own to the key-value store's database, for a writer
// that works off the main thread (one owner at a time). Its transactions are
// durable at commit (synchronous=FULL: the journal is synced, so a power cut
// keeps every committed value), and its failures are answered as text, never
// logged: the log belongs to the main thread.
#include "engine/storage/PreparedStatements.h"
#include "engine/storage/StoreStatement.h"

#include <functional>
#include <optional>
#include <string>
#include <vector>

struct sqlite3;
struct sqlite3_stmt;

namespace engine {

class KeyValueConnection {
public:
    // Reads and writes inside one transaction; a failed call fails the whole.
    class Transaction {
    public:
        std::optional<std::string> Get(const std::string& key);
        void Set(const std::string& key, const std::string& value);
        // Runs a caller's statements (its own table beside the values).
        void Run(const std::vector<StoreStatement>& statements);

    private:
        friend class KeyValueConnection;
        explicit Transaction(KeyValueConnection& connection) : connection_(connection) {}
        KeyValueConnection& connection_;
        std::string failed; // what went wrong first
    };

    KeyValueConnection() = default;
    KeyValueConnection(const KeyValueConnection&) = delete;
    KeyValueConnection& operator=(const KeyValueConnection&) = delete;
    ~KeyValueConnection() { Close(); }

    // Runs `work` in one write transaction on the database at `path` (opened,
    // or reopened for another path, as needed) and commits it: true when it
    // was committed, false with the reason in `error` and nothing changed.
    bool Transact(const std::string& path, const std::function<void(Transaction&)>& work, std::string& error);
    void Close();

private:
    bool Open(const std::string& path, std::string& error);

    sqlite3* db_ = nullptr;
    std::string path_;
    sqlite3_stmt* get_ = nullptr;
    sqlite3_stmt* set_ = nullptr;
    PreparedStatements statements_; // the callers' statements on this connection
};

} // namespace engine
