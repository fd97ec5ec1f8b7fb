#pragma once
// The key-value store: small named values that outlive the process, kept in one
// SQLite table (key → value) in "prefs.sqlite" in the persistent data path,
// journalled in WAL mode. Every set is its own committed transaction;
// SetStrings commits several values together, all or none, and may carry a
// caller's own statements (StoreStatement) into the same transaction; Run and
// Query serve such a caller's table outside of it.
//
// The store opens on first use and reopens when the persistent data path
// changes. Opening runs SQLite's quick check: a damaged database is kept aside
// and made anew. One locked by another process is waited for up to a second;
// then, like one that cannot be created, it makes an operation fail with a
// logged error (once, until it works again) and answer the fallback; it
// never crashes the app.
#include "engine/storage/StoreStatement.h"

#include <cstdint>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace engine {

class KeyValueStore {
public:
    // What a read of one key found: the getters answer their fallback for both
    // of the last two, which a caller that must tell "never set" from "cannot
    // be read now" (a full disk) asks ReadString for.
    enum class Found { Value, NoValue, Unreadable };
    static Found ReadString(const std::string& key, std::string& value);

    static std::string GetString(const std::string& key, const std::string& fallback = "");
    static std::int64_t GetInt(const std::string& key, std::int64_t fallback = 0);
    static double GetFloat(const std::string& key, double fallback = 0.0);
    // True when the value was committed.
    static bool SetString(const std::string& key, const std::string& value);
    static bool SetInt(const std::string& key, std::int64_t value);
    static bool SetFloat(const std::string& key, double value);
    // Sets every (key, value) pair in one transaction; true when all were committed,
    // false with none of them changed.
    static bool SetStrings(const std::vector<std::pair<std::string, std::string>>& values);
    // The same, with `statements` run after the values in that one transaction.
    static bool SetStrings(const std::vector<std::pair<std::string, std::string>>& values,
                           const std::vector<StoreStatement>& statements);
    // Runs each statement, all in one transaction; true when committed.
    static bool Run(const std::vector<StoreStatement>& statements);
    // The rows a statement answers, or none after a logged error.
    static std::optional<std::vector<StoreRow>> Query(const StoreStatement& statement);

    static bool HasKey(const std::string& key);
    static bool DeleteKey(const std::string& key);
    static bool DeleteAll();
    // Moves committed values from the journal into the database file.
    static bool Save();
    // Closes the database; the next operation opens it again.
    static void Close();

    // What opening does with a database that fails SQLite's quick check (or is
    // no database): keep it aside and begin anew, or refuse every operation
    // (for a process that only reads and must not move the file under the
    // running app).
    enum class WhenDamaged { KeepAsideAndRenew, Refuse };
    static void SetWhenDamaged(WhenDamaged whenDamaged);

    // "prefs.sqlite" in the persistent data path.
    static std::string DatabasePath();
};

} // namespace engine
