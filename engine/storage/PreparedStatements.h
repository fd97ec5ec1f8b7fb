#pragma once
// Callers' own statements (StoreStatement) on one SQLite connection: each is
// prepared on first use and kept until the connection closes, then bound and
// run, or read row by row. The key-value store and a KeyValueConnection each
// keep one set beside their connection.
#include "engine/storage/StoreStatement.h"

#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

struct sqlite3;
struct sqlite3_stmt;

namespace engine {

// Resets a statement and clears its bindings on every exit, so it never
// holds a read lock or a caller's text.
class StatementUse {
public:
    explicit StatementUse(sqlite3_stmt* statement) : statement_(statement) {}
    StatementUse(const StatementUse&) = delete;
    StatementUse& operator=(const StatementUse&) = delete;
    ~StatementUse();
    sqlite3_stmt* Get() const { return statement_; }

private:
    sqlite3_stmt* statement_;
};

class PreparedStatements {
public:
    PreparedStatements() = default;
    PreparedStatements(const PreparedStatements&) = delete;
    PreparedStatements& operator=(const PreparedStatements&) = delete;
    ~PreparedStatements() { Clear(); }

    // Runs each statement on `db`, in the caller's transaction; false with
    // what failed ("prepare SQL", "run SQL") in `failed`, the rest not run.
    bool RunAll(sqlite3* db, const std::vector<StoreStatement>& statements, std::string& failed);
    // The rows `query` answers on `db`, or none with what failed in `failed`.
    std::optional<std::vector<StoreRow>> Query(sqlite3* db, const StoreStatement& query, std::string& failed);
    // Finalizes every statement; before their connection closes.
    void Clear();

private:
    sqlite3_stmt* Prepared(sqlite3* db, const StoreStatement& statement);

    std::unordered_map<std::string, sqlite3_stmt*> prepared_; // by SQL text
};

} // namespace engine
