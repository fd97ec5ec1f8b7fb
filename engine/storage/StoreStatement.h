#pragma once
// A statement of its own for the key-value store's database: constant SQL with
// "?N" parameters and the values bound to them, so a caller keeps its own table
// beside the store's without building SQL out of values.
#include <cstdint>
#include <string>
#include <variant>
#include <vector>

namespace engine {

// A parameter's value or a column of a row read back (NULL reads as 0).
using StoreValue = std::variant<std::int64_t, double, std::string>;
using StoreRow = std::vector<StoreValue>;

struct StoreStatement {
    std::string sql;                     // one statement; its text is the key of a prepared-statement cache
    std::vector<StoreValue> parameters;  // bound to ?1, ?2, ... in order
};

} // namespace engine
