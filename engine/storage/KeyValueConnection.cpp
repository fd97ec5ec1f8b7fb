/*
 * Runs a caller's reads and writes in one transaction, on a connection opened on demand and kept
 * for later calls with the same path. The calls inside share one failure text: the first error
 * fills it, later calls then do nothing, and Transact commits only while it is empty, else it
 * rolls back and hands the text out.
 */
#include "engine/storage/KeyValueConnection.h"

#include "engine/storage/PrefsDatabase.h"

#include <sqlite3.h>

namespace engine {
namespace {

std::string DbError(sqlite3* db) { return db ? sqlite3_errmsg(db) : "out of memory"; }

// Binds `key` to the statement's first parameter for one use.
class Bound : public StatementUse {
public:
    Bound(sqlite3_stmt* statement, const std::string& key) : StatementUse(statement)
    {
        sqlite3_bind_text(statement, 1, key.data(), static_cast<int>(key.size()), SQLITE_TRANSIENT);
    }
};

} // namespace

std::optional<std::string> KeyValueConnection::Transaction::Get(const std::string& key)
{
    if (!failed.empty())
        return std::nullopt;
    Bound statement(connection_.get_, key);
    const int rc = sqlite3_step(statement.Get());
    if (rc == SQLITE_ROW) {
        // The text is fetched before its length, since conversion can change the byte count: a
        // stored integer 42 reads as "42", length 2.
        const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(statement.Get(), 0));
        const int length = sqlite3_column_bytes(statement.Get(), 0);
        return text ? std::string(text, static_cast<std::size_t>(length)) : std::string();
    }
    if (rc != SQLITE_DONE)
        failed = "read " + key + ": " + DbError(connection_.db_);
    return std::nullopt;
}

void KeyValueConnection::Transaction::Set(const std::string& key, const std::string& value)
{
    if (!failed.empty())
        return;
    Bound statement(connection_.set_, key);
    // Bound without a copy, so `value` must stay unchanged until the step below is done.
    sqlite3_bind_text(statement.Get(), 2, value.data(), static_cast<int>(value.size()), SQLITE_STATIC);
    if (sqlite3_step(statement.Get()) != SQLITE_DONE)
        failed = "write " + key + ": " + DbError(connection_.db_);
}

void KeyValueConnection::Transaction::Run(const std::vector<StoreStatement>& statements)
{
    if (!failed.empty())
        return;
    std::string what;
    if (!connection_.statements_.RunAll(connection_.db_, statements, what))
        failed = what + ": " + DbError(connection_.db_);
}

bool KeyValueConnection::Open(const std::string& path, std::string& error)
{
    if (db_ && path_ == path)
        return true;
    Close();
    PrefsDatabase opened;
    // The writer's commits come often and are retried with the next one.
    constexpr int BusyWaitMs = 20;
    const int rc = OpenPrefsDatabase(path, Durability::Full, BusyWaitMs, opened);
    // Taken over even on failure, so that DbError can read the reason from the handle before Close
    // frees it.
    db_ = opened.db, get_ = opened.get, set_ = opened.set;
    if (rc != SQLITE_OK) {
        error = "cannot open " + path + ": " + DbError(db_);
        Close();
        return false;
    }
    path_ = path;
    return true;
}

void KeyValueConnection::Close()
{
    statements_.Clear();
    // Finalize and close accept null, so a connection never or only partly opened can be closed
    // too.
    sqlite3_finalize(get_);
    sqlite3_finalize(set_);
    sqlite3_close_v2(db_);
    get_ = set_ = nullptr;
    db_ = nullptr;
    path_.clear();
}

bool KeyValueConnection::Transact(const std::string& path, const std::function<void(Transaction&)>& work,
                                  std::string& error)
{
    if (!Open(path, error))
        return false;
    Transaction transaction(*this);
    // IMMEDIATE takes the write lock up front, so no other writer can change a value between a Get
    // and the Set that depends on it.
    if (sqlite3_exec(db_, "BEGIN IMMEDIATE;", nullptr, nullptr, nullptr) != SQLITE_OK) {
        transaction.failed = "begin a transaction: " + DbError(db_);
    } else {
        work(transaction);
        if (transaction.failed.empty() && sqlite3_exec(db_, "COMMIT;", nullptr, nullptr, nullptr) != SQLITE_OK)
            transaction.failed = "commit a transaction: " + DbError(db_);
    }
    if (transaction.failed.empty())
        return true;
    // SQLite rolls back by itself after some errors; autocommit is then on again and a second
    // ROLLBACK would fail.
    if (!sqlite3_get_autocommit(db_))
        sqlite3_exec(db_, "ROLLBACK;", nullptr, nullptr, nullptr);
    error = "cannot " + transaction.failed;
    return false;
}

} // namespace engine
