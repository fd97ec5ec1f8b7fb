#pragma once
// Marks the key field of a table record by the field's name in its field list:
//   static constexpr PrimeKeyAttribute primeKey{"id"};
// The key field's type (int, string or byte) is the type of the keys written
// before every row of the table file.
#include <string_view>

struct PrimeKeyAttribute {
    std::string_view field;
};
