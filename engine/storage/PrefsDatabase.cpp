#include "engine/storage/PrefsDatabase.h"

#include <sqlite3.h>

namespace engine {

int OpenPrefsDatabase(const std::string& path, Durability durability, int busyWaitMs, PrefsDatabase& opened)
{
    int rc = sqlite3_open_v2(path.c_str(), &opened.db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
    if (rc == SQLITE_OK) {
        sqlite3_busy_timeout(opened.db, busyWaitMs);
        // NORMAL is safe in WAL mode: a killed process loses nothing committed;
        // only a power cut may lose the last commits, never the database.
        // FULL makes every commit survive a power cut too.
        const std::string setup = std::string("PRAGMA journal_mode=WAL;PRAGMA synchronous=")
                                  + (durability == Durability::Full ? "FULL;" : "NORMAL;")
                                  + "CREATE TABLE IF NOT EXISTS prefs(key TEXT PRIMARY KEY NOT NULL, value) WITHOUT ROWID;";
        rc = sqlite3_exec(opened.db, setup.c_str(), nullptr, nullptr, nullptr);
    }
    if (rc == SQLITE_OK)
        rc = sqlite3_prepare_v3(opened.db, "SELECT value FROM prefs WHERE key = ?1", -1, SQLITE_PREPARE_PERSISTENT,
                                &opened.get, nullptr);
    if (rc == SQLITE_OK)
        rc = sqlite3_prepare_v3(opened.db, "INSERT OR REPLACE INTO prefs(key, value) VALUES(?1, ?2)", -1,
                                SQLITE_PREPARE_PERSISTENT, &opened.set, nullptr);
    return rc;
}

} // namespace engine
