#include "engine/storage/KeyValueStore.h"

#include "engine/core/Log.h"
#include "engine/core/StateResets.h"
#include "engine/platform/Paths.h"
#include "engine/storage/FileSystem.h"
#include "engine/storage/PrefsDatabase.h"
#include "engine/storage/PreparedStatements.h"

#include <sqlite3.h>

#include <chrono>
#include <optional>

namespace engine {
namespace {

struct Store {
    sqlite3* db = nullptr;
    std::string path;
    sqlite3_stmt* get = nullptr;
    sqlite3_stmt* set = nullptr;
    PreparedStatements own; // callers' statements, prepared once per open
    std::string lastError; // logged once until an operation succeeds again
    KeyValueStore::WhenDamaged whenDamaged = KeyValueStore::WhenDamaged::KeepAsideAndRenew;
};

Store& State()
{
    static Store store;
    static KeptReset reset;
    reset.Keep([] { KeyValueStore::Close(); });
    return store;
}

// Compares with the last message only: failures A, A, B, A are logged as A, B, A.
void Report(const std::string& message)
{
    auto& store = State();
    if (message == store.lastError)
        return;
    store.lastError = message;
    Log::Error(message);
}

void Succeeded() { State().lastError.clear(); }

// The handle is null when SQLite could not allocate the connection, so there is no message to ask
// it for.
std::string DbError(sqlite3* db) { return db ? sqlite3_errmsg(db) : "out of memory"; }

// Finalizes all statements before closing their connection. lastError is kept, so a failure that
// repeats at each reopening is still logged once.
void CloseStore()
{
    auto& store = State();
    sqlite3_finalize(store.get);
    sqlite3_finalize(store.set);
    store.own.Clear();
    sqlite3_close_v2(store.db);
    store.get = store.set = nullptr;
    store.db = nullptr;
    store.path.clear();
}

// Opens the database at `path` with its table and statements into `store`;
// answers SQLite's code, with `store` closed again on failure.
int OpenAt(const std::string& path, Store& store, std::string& error)
{
    PrefsDatabase opened;
    // Another process holding the database for a moment (a backup, an export)
    // is waited for, within a bound, rather than losing what was read or set.
    constexpr int BusyWaitMs = 1000;
    const int rc = OpenPrefsDatabase(path, Durability::Normal, BusyWaitMs, opened);
    store.db = opened.db, store.get = opened.get, store.set = opened.set;
    if (rc != SQLITE_OK) {
        error = DbError(store.db);
        CloseStore();
        return rc;
    }
    store.path = path;
    return SQLITE_OK;
}

// SQLite's quick check of the open database: empty when it is sound, else its
// first finding. A page of garbage behind a good header opens without error
// and fails only the statements that reach it.
std::string Damage(sqlite3* db)
{
    sqlite3_stmt* check = nullptr;
    if (sqlite3_prepare_v2(db, "PRAGMA quick_check(1)", -1, &check, nullptr) != SQLITE_OK)
        return DbError(db);
    std::string finding;
    const int rc = sqlite3_step(check);
    if (rc == SQLITE_ROW) {
        const unsigned char* text = sqlite3_column_text(check, 0);
        finding = text ? reinterpret_cast<const char*>(text) : "no answer";
        if (finding == "ok")
            finding.clear();
    } else {
        finding = DbError(db);
    }
    sqlite3_finalize(check);
    return finding;
}

// Keeps a file that is no database beside it under a new name, with its
// journal files, so nothing is destroyed and a new database can take its place.
bool MoveAside(const std::string& path, std::string& aside, std::string& error)
{
    const auto seconds = std::chrono::duration_cast<std::chrono::seconds>(
                             std::chrono::system_clock::now().time_since_epoch()).count();
    const std::string stem = path + ".unreadable-" + std::to_string(seconds);
    aside = stem;
    // Finds a free name: "prefs.sqlite.unreadable-1700000000" if unused, else the same with "-2",
    // then "-3", and so on.
    for (int n = 2; FileSystem::Exists(aside); ++n)
        aside = stem + "-" + std::to_string(n);
    if (!FileSystem::Rename(path, aside, error))
        return false;
    // SQLite finds journal files by the database's name, so they must follow it to the new one and
    // not lie beside the new database. A failed rename here is ignored, as the main file has
    // already moved.
    for (const char* journal : {"-wal", "-shm"}) {
        std::string ignored;
        if (FileSystem::Exists(path + journal))
            FileSystem::Rename(path + journal, aside + journal, ignored);
    }
    return true;
}

// The open database for the current persistent data path, or nullptr after a
// logged error.
sqlite3* Database()
{
    auto& store = State();
    const std::string path = KeyValueStore::DatabasePath();
    if (store.db && store.path == path)
        return store.db;
    CloseStore();

    if (Paths::PersistentDataPath().empty()) {
        Report("the key-value store has no persistent data path");
        return nullptr;
    }
    std::string error;
    if (!FileSystem::CreateDirectories(Paths::PersistentDataPath(), error)) {
        Report("the key-value store cannot be created " + path + ": " + error);
        return nullptr;
    }
    int rc = OpenAt(path, store, error);
    if (rc == SQLITE_OK) {
        if (std::string damage = Damage(store.db); !damage.empty()) {
            const int checkRc = sqlite3_errcode(store.db);
            // A check that could not run for a lock says nothing of the file.
            if (checkRc != SQLITE_BUSY && checkRc != SQLITE_LOCKED) {
                error = "quick check: " + damage;
                rc = SQLITE_CORRUPT;
                CloseStore();
            }
        }
    }
    if (rc == SQLITE_CORRUPT && store.whenDamaged == KeyValueStore::WhenDamaged::Refuse) {
        Report("the key-value store " + path + " is damaged (" + error + "); it is left as it is");
        return nullptr;
    }
    // A file that is no database, or a damaged one, would fail every start:
    // it is kept aside and the store begins anew (the player record refills
    // its mirror, and the history's day row catches up with the record). A
    // locked or unreachable one is left alone.
    if (rc == SQLITE_NOTADB || rc == SQLITE_CORRUPT) {
        std::string aside, moveError;
        if (MoveAside(path, aside, moveError)) {
            Log::Error("the key-value store " + path + " is " + (rc == SQLITE_NOTADB ? "no database" : "damaged") + " (" +
                       error + "); it is kept as " + aside + " and made anew");
            rc = OpenAt(path, store, error);
        } else {
            error += "; it cannot be kept aside: " + moveError;
        }
    }
    if (rc != SQLITE_OK) {
        Report("the key-value store cannot be opened " + path + ": " + error);
        return nullptr;
    }
    return store.db;
}

void BindKey(sqlite3_stmt* statement, const std::string& key)
{
    sqlite3_bind_text(statement, 1, key.data(), static_cast<int>(key.size()), SQLITE_TRANSIENT);
}

// Runs `read` on the row of `key`, when there is one.
template <class Read>
KeyValueStore::Found ReadValue(const std::string& key, Read read)
{
    sqlite3* db = Database();
    if (!db)
        return KeyValueStore::Found::Unreadable;
    StatementUse statement(State().get);
    BindKey(statement.Get(), key);
    int rc = sqlite3_step(statement.Get());
    if (rc == SQLITE_ROW) {
        Succeeded();
        read(statement.Get());
        return KeyValueStore::Found::Value;
    }
    if (rc == SQLITE_DONE) {
        Succeeded();
        return KeyValueStore::Found::NoValue;
    }
    Report("the key-value store cannot read " + key + ": " + DbError(db));
    return KeyValueStore::Found::Unreadable;
}

std::string TextOf(sqlite3_stmt* row)
{
    const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(row, 0));
    int length = sqlite3_column_bytes(row, 0);
    return text ? std::string(text, static_cast<std::size_t>(length)) : std::string();
}

// Binds the key as ?1 and leaves ?2 to `bind`. Outside an explicit transaction SQLite commits as
// the step finishes, so SQLITE_DONE means the value is committed. Data bound without a copy must
// live until this returns.
template <class Bind>
bool WriteValue(const std::string& key, Bind bind)
{
    sqlite3* db = Database();
    if (!db)
        return false;
    StatementUse statement(State().set);
    BindKey(statement.Get(), key);
    bind(statement.Get());
    if (sqlite3_step(statement.Get()) != SQLITE_DONE) {
        Report("the key-value store cannot write " + key + ": " + DbError(db));
        return false;
    }
    Succeeded();
    return true;
}

// `what` completes the sentence "the key-value store cannot ...", so it is a verb phrase such as
// "save".
bool Execute(const char* sql, const std::string& what)
{
    sqlite3* db = Database();
    if (!db)
        return false;
    if (sqlite3_exec(db, sql, nullptr, nullptr, nullptr) != SQLITE_OK) {
        Report("the key-value store cannot " + what + ": " + DbError(db));
        return false;
    }
    Succeeded();
    return true;
}

// Runs `work` between BEGIN IMMEDIATE and COMMIT; rolls back and reports when
// it or the commit fails, so the transaction commits all or none.
template <class Work>
bool InTransaction(Work work)
{
    sqlite3* db = Database();
    if (!db)
        return false;
    // Only an empty `failed` counts as committed, so `work` must fill it whenever it returns
    // false.
    std::string failed;
    if (sqlite3_exec(db, "BEGIN IMMEDIATE;", nullptr, nullptr, nullptr) != SQLITE_OK)
        failed = "begin a transaction";
    else if (work(db, failed) && sqlite3_exec(db, "COMMIT;", nullptr, nullptr, nullptr) != SQLITE_OK)
        failed = "commit a transaction";
    if (failed.empty()) {
        Succeeded();
        return true;
    }
    // Read before the rollback, which would replace the connection's error message with its own
    // result.
    const std::string reason = DbError(db);
    // SQLite may have ended the transaction itself after an error; autocommit is on again in that
    // case.
    if (!sqlite3_get_autocommit(db))
        sqlite3_exec(db, "ROLLBACK;", nullptr, nullptr, nullptr);
    Report("the key-value store cannot " + failed + ": " + reason);
    return false;
}

} // namespace

void KeyValueStore::SetWhenDamaged(WhenDamaged whenDamaged) { State().whenDamaged = whenDamaged; }

std::string KeyValueStore::DatabasePath() { return Paths::PersistentDataPath() + "/prefs.sqlite"; }

KeyValueStore::Found KeyValueStore::ReadString(const std::string& key, std::string& value)
{
    return ReadValue(key, [&](sqlite3_stmt* row) { value = TextOf(row); });
}

std::string KeyValueStore::GetString(const std::string& key, const std::string& fallback)
{
    std::string value = fallback;
    ReadValue(key, [&](sqlite3_stmt* row) { value = TextOf(row); });
    return value;
}

std::int64_t KeyValueStore::GetInt(const std::string& key, std::int64_t fallback)
{
    std::int64_t value = fallback;
    // Text is converted by its leading number: "12abc" reads as 12 and "abc" as 0, not as the
    // fallback.
    ReadValue(key, [&](sqlite3_stmt* row) { value = sqlite3_column_int64(row, 0); });
    return value;
}

double KeyValueStore::GetFloat(const std::string& key, double fallback)
{
    double value = fallback;
    ReadValue(key, [&](sqlite3_stmt* row) { value = sqlite3_column_double(row, 0); });
    return value;
}

bool KeyValueStore::SetString(const std::string& key, const std::string& value)
{
    return WriteValue(key, [&](sqlite3_stmt* statement) {
        // No copy is needed: `value` outlives WriteValue, which clears the binding before it
        // returns.
        sqlite3_bind_text(statement, 2, value.data(), static_cast<int>(value.size()), SQLITE_STATIC);
    });
}

bool KeyValueStore::SetInt(const std::string& key, std::int64_t value)
{
    return WriteValue(key, [&](sqlite3_stmt* statement) { sqlite3_bind_int64(statement, 2, value); });
}

bool KeyValueStore::SetFloat(const std::string& key, double value)
{
    // SQLite stores a NaN as NULL, so GetFloat later answers 0.0 for it.
    return WriteValue(key, [&](sqlite3_stmt* statement) { sqlite3_bind_double(statement, 2, value); });
}

bool KeyValueStore::SetStrings(const std::vector<std::pair<std::string, std::string>>& values)
{
    return SetStrings(values, {});
}

bool KeyValueStore::SetStrings(const std::vector<std::pair<std::string, std::string>>& values,
                               const std::vector<StoreStatement>& statements)
{
    // Values go in order, so the last of two pairs with the same key wins, and `statements`
    // already see the new values.
    return InTransaction([&](sqlite3* db, std::string& failed) {
        for (const auto& [key, value] : values) {
            // Scoped to one pass of the loop: the statement must be reset before the next pair can
            // be bound.
            StatementUse statement(State().set);
            BindKey(statement.Get(), key);
            sqlite3_bind_text(statement.Get(), 2, value.data(), static_cast<int>(value.size()), SQLITE_STATIC);
            if (sqlite3_step(statement.Get()) != SQLITE_DONE) {
                failed = "write " + key;
                return false;
            }
        }
        return State().own.RunAll(db, statements, failed);
    });
}

bool KeyValueStore::Run(const std::vector<StoreStatement>& statements)
{
    return InTransaction([&](sqlite3* db, std::string& failed) { return State().own.RunAll(db, statements, failed); });
}

std::optional<std::vector<StoreRow>> KeyValueStore::Query(const StoreStatement& query)
{
    sqlite3* db = Database();
    if (!db)
        return std::nullopt;
    std::string failed;
    // An empty vector means the query matched nothing; nullopt is kept for failure.
    auto rows = State().own.Query(db, query, failed);
    if (!rows) {
        Report("the key-value store cannot " + failed + ": " + DbError(db));
        return std::nullopt;
    }
    Succeeded();
    return rows;
}

bool KeyValueStore::HasKey(const std::string& key)
{
    return ReadValue(key, [](sqlite3_stmt*) {}) == Found::Value;
}

bool KeyValueStore::DeleteKey(const std::string& key)
{
    sqlite3* db = Database();
    if (!db)
        return false;
    sqlite3_stmt* statement = nullptr;
    int rc = sqlite3_prepare_v2(db, "DELETE FROM prefs WHERE key = ?1", -1, &statement, nullptr);
    if (rc == SQLITE_OK) {
        BindKey(statement, key);
        // Folds the step's result into `rc`, so one check after the finalize covers both preparing
        // and running. Deleting an absent key also succeeds.
        rc = sqlite3_step(statement) == SQLITE_DONE ? SQLITE_OK : SQLITE_ERROR;
    }
    sqlite3_finalize(statement);
    if (rc != SQLITE_OK) {
        Report("the key-value store cannot delete " + key + ": " + DbError(db));
        return false;
    }
    Succeeded();
    return true;
}

// Empties the prefs table only; tables that callers created stay.
bool KeyValueStore::DeleteAll() { return Execute("DELETE FROM prefs;", "delete all keys"); }

// The values are already committed. PASSIVE waits for no reader or writer, so true does not prove
// that the whole journal was moved.
bool KeyValueStore::Save() { return Execute("PRAGMA wal_checkpoint(PASSIVE);", "save"); }

void KeyValueStore::Close() { CloseStore(); }

} // namespace engine
