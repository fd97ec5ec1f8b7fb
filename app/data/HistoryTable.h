#pragma once
// The merit history's table in the key-value store's database: one row a
// local day ("YYYY-MM-DD") with the merit of strikes, automatic strikes and
// grants. Rows are written in the player record's own mirror transaction, so
// a day's row and the record it belongs to are committed together.
//
// A write never lowers a stored count (each column takes the larger of the
// stored and the written value): a day's counts only grow, so writing the same
// rows twice, or again after a kill, changes nothing.
#include "app/data/MeritDay.h"
#include "engine/storage/StoreStatement.h"

#include <optional>
#include <vector>

class HistoryTable {
public:
    // Makes the table when it is missing.
    static engine::StoreStatement Create();
    // The statements that store `changed`: the table, then one row a day.
    // Nothing but `changed` decides them, so any thread may build and run them.
    static std::vector<engine::StoreStatement> Writes(const std::vector<MeritDay>& changed);
    // Every stored day in date order, or none when the store cannot be read.
    static std::optional<std::vector<MeritDay>> ReadAll();
    // The stored row of `day` (no row: empty), or none when the store cannot be read.
    static std::optional<std::vector<MeritDay>> ReadDay(int day);

private:
    static std::optional<std::vector<MeritDay>> Read(const engine::StoreStatement& query);
};
