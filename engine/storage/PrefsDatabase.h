#pragma once
// Opening the key-value database, shared by the store's connection and the
// record writer's own: WAL journal, the prefs table, and its get and set
// statements.
#include <string>

struct sqlite3;
struct sqlite3_stmt;

namespace engine {

enum class Durability { Normal, Full };

struct PrefsDatabase {
    sqlite3* db = nullptr;
    sqlite3_stmt* get = nullptr;
    sqlite3_stmt* set = nullptr;
};

// Opens the database at `path` into `opened`; answers SQLite's code. On
// failure `opened.db` may be set (for its error text) and must be closed.
// A statement that finds the database locked by another connection retries
// for up to `busyWaitMs` before it fails.
int OpenPrefsDatabase(const std::string& path, Durability durability, int busyWaitMs, PrefsDatabase& opened);

} // namespace engine
