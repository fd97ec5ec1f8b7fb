/*
 * Builds the SQL that stores changed days and reads stored ones back as MeritDay values. The write
 * side only returns statements for the caller to run, while ReadAll and ReadDay query the store
 * themselves through Read. A missing table gives an empty list and a failed query gives none, so
 * callers can tell the two apart.
 */
#include "app/data/HistoryTable.h"

#include "engine/core/Log.h"
#include "engine/storage/KeyValueStore.h"

namespace {

constexpr const char* CreateSql =
    "CREATE TABLE IF NOT EXISTS merit_days(day TEXT PRIMARY KEY NOT NULL, strikes INTEGER NOT NULL,"
    " automatic INTEGER NOT NULL, granted INTEGER NOT NULL) WITHOUT ROWID";
// The primary key on day turns a second insert into an update by column: with 150 strikes stored,
// writing 120 leaves 150 and writing 180 makes it 180.
constexpr const char* WriteSql =
    "INSERT INTO merit_days(day, strikes, automatic, granted) VALUES(?1, ?2, ?3, ?4)"
    " ON CONFLICT(day) DO UPDATE SET strikes = max(strikes, excluded.strikes),"
    " automatic = max(automatic, excluded.automatic), granted = max(granted, excluded.granted)";
// Days are stored as "YYYY-MM-DD" text, so sorting them as text gives date order.
constexpr const char* ReadSql = "SELECT day, strikes, automatic, granted FROM merit_days ORDER BY day";
constexpr const char* ReadDaySql = "SELECT day, strikes, automatic, granted FROM merit_days WHERE day = ?1";
constexpr const char* ExistsSql = "SELECT count(*) FROM sqlite_master WHERE type = 'table' AND name = 'merit_days'";

// A value that is not an integer counts as 0, so the rest of its row is still used.
std::int64_t Whole(const engine::StoreValue& value)
{
    const auto* whole = std::get_if<std::int64_t>(&value);
    return whole ? *whole : 0;
}

} // namespace

engine::StoreStatement HistoryTable::Create() { return {CreateSql, {}}; }

std::vector<engine::StoreStatement> HistoryTable::Writes(const std::vector<MeritDay>& changed)
{
    std::vector<engine::StoreStatement> statements;
    if (changed.empty())
        return statements;
    // The table comes first because the inserts need it.
    statements.push_back(Create());
    for (const MeritDay& day : changed)
        statements.push_back({WriteSql, {MeritDay::DateText(day.day), day.strikes, day.automatic, day.granted}});
    return statements;
}

std::optional<std::vector<MeritDay>> HistoryTable::ReadAll() { return Read({ReadSql, {}}); }

std::optional<std::vector<MeritDay>> HistoryTable::ReadDay(int day)
{
    return Read({ReadDaySql, {MeritDay::DateText(day)}});
}

std::optional<std::vector<MeritDay>> HistoryTable::Read(const engine::StoreStatement& query)
{
    // Only read: a write lock held elsewhere (the record's writer, another
    // process) does not keep the history from being read. The table is made
    // by the first write of a row.
    auto exists = engine::KeyValueStore::Query({ExistsSql, {}});
    if (!exists)
        return std::nullopt;
    // Selecting from a missing table would be an error, so its absence is answered before the real
    // query runs.
    if (exists->size() != 1 || exists->front().empty() || Whole(exists->front()[0]) == 0)
        return std::vector<MeritDay>{};
    auto rows = engine::KeyValueStore::Query(query);
    if (!rows)
        return std::nullopt;
    std::vector<MeritDay> days;
    days.reserve(rows->size());
    for (const engine::StoreRow& row : *rows) {
        // The size check also covers the reads of row[1] to row[3] below: a row of another width
        // gets no date and is skipped.
        const auto* date = row.size() == 4 ? std::get_if<std::string>(&row[0]) : nullptr;
        const std::optional<int> day = date ? MeritDay::ParseDate(*date) : std::nullopt;
        if (!day) {
            engine::Log::Warning("a row of the merit history has no date and is left out");
            continue;
        }
        days.push_back({*day, Whole(row[1]), Whole(row[2]), Whole(row[3])});
    }
    return days;
}
