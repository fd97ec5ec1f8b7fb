#pragma once
// A decoded table: row key → record, in the order of the file's rows. Keys are
// of the record's key-field type (int, string or byte); records are shared, so
// every holder of a table sees the same record objects.
#include "app/config/OrderedDictionary.h"

#include <cstdint>
#include <memory>
#include <string>
#include <variant>

using ConfigKey = std::variant<std::int32_t, std::string, std::uint8_t>;

template <class T>
using ConfigTable = OrderedDictionary<ConfigKey, std::shared_ptr<const T>>;
