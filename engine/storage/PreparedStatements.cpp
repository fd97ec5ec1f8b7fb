/*
 * Runs callers' SQL on a given connection and caches each prepared statement by its SQL text.
 * RunAll and Query both get the statement from Prepared, bind the parameters, step until SQLite is
 * done and let StatementUse reset it on leaving the scope. The cache does not record the
 * connection, so one set must serve a single connection and be cleared before that closes.
 */
#include "engine/storage/PreparedStatements.h"

#include <sqlite3.h>

namespace engine {
namespace {

void BindAll(sqlite3_stmt* statement, const std::vector<StoreValue>& parameters)
{
    // SQLite numbers parameters from 1, so the first element goes to ?1.
    int index = 1;
    for (const StoreValue& value : parameters) {
        if (const auto* whole = std::get_if<std::int64_t>(&value))
            sqlite3_bind_int64(statement, index, *whole);
        else if (const auto* real = std::get_if<double>(&value))
            sqlite3_bind_double(statement, index, *real);
        else {
            const std::string& text = std::get<std::string>(value);
            sqlite3_bind_text(statement, index, text.data(), static_cast<int>(text.size()), SQLITE_TRANSIENT);
        }
        ++index;
    }
}

StoreRow ReadRow(sqlite3_stmt* statement)
{
    StoreRow row;
    const int columns = sqlite3_column_count(statement);
    for (int column = 0; column < columns; ++column) {
        switch (sqlite3_column_type(statement, column)) {
        case SQLITE_FLOAT:
            row.emplace_back(sqlite3_column_double(statement, column));
            break;
        case SQLITE_TEXT:
        case SQLITE_BLOB: {
            // Asking for the text first matters: it may convert a value, and the byte count then
            // fits the converted form.
            const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(statement, column));
            row.emplace_back(std::string(text ? text : "", static_cast<std::size_t>(sqlite3_column_bytes(statement, column))));
            break;
        }
        default: // integers; NULL reads as 0
            row.emplace_back(static_cast<std::int64_t>(sqlite3_column_int64(statement, column)));
        }
    }
    return row;
}

} // namespace

StatementUse::~StatementUse()
{
    // The result is ignored because reset only repeats the error of the last step, which the code
    // that stepped has seen.
    sqlite3_reset(statement_);
    sqlite3_clear_bindings(statement_);
}

sqlite3_stmt* PreparedStatements::Prepared(sqlite3* db, const StoreStatement& statement)
{
    // A text with values written into it would add an entry per value, so values belong in the
    // parameters.
    if (auto found = prepared_.find(statement.sql); found != prepared_.end())
        return found->second;
    sqlite3_stmt* prepared = nullptr;
    if (sqlite3_prepare_v3(db, statement.sql.c_str(), -1, SQLITE_PREPARE_PERSISTENT, &prepared, nullptr) != SQLITE_OK) {
        sqlite3_finalize(prepared);
        return nullptr;
    }
    // Only successes are cached, so SQL that failed for want of a table can be prepared again once
    // the table exists.
    prepared_.emplace(statement.sql, prepared);
    return prepared;
}

bool PreparedStatements::RunAll(sqlite3* db, const std::vector<StoreStatement>& statements, std::string& failed)
{
    for (const StoreStatement& each : statements) {
        // Prepared one at a time within the loop, so a CREATE TABLE has run before a later INSERT
        // into that table is prepared.
        sqlite3_stmt* prepared = Prepared(db, each);
        if (!prepared) {
            failed = "prepare " + each.sql;
            return false;
        }
        StatementUse statement(prepared);
        BindAll(prepared, each.parameters);
        int rc;
        // Rows are discarded, but stepping must go on to the end for the statement to complete.
        while ((rc = sqlite3_step(prepared)) == SQLITE_ROW) {
        }
        if (rc != SQLITE_DONE) {
            failed = "run " + each.sql;
            return false;
        }
    }
    return true;
}

std::optional<std::vector<StoreRow>> PreparedStatements::Query(sqlite3* db, const StoreStatement& query,
                                                               std::string& failed)
{
    sqlite3_stmt* prepared = Prepared(db, query);
    if (!prepared) {
        failed = "prepare " + query.sql;
        return std::nullopt;
    }
    StatementUse statement(prepared);
    BindAll(prepared, query.parameters);
    std::vector<StoreRow> rows;
    int rc;
    while ((rc = sqlite3_step(prepared)) == SQLITE_ROW)
        rows.push_back(ReadRow(prepared));
    // An error after some rows drops them all, so a caller never gets a partial result.
    if (rc != SQLITE_DONE) {
        failed = "read with " + query.sql;
        return std::nullopt;
    }
    return rows;
}

void PreparedStatements::Clear()
{
    for (auto& [sql, statement] : prepared_)
        sqlite3_finalize(statement);
    prepared_.clear();
}

} // namespace engine
