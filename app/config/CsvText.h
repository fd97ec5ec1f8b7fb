#pragma once
// The text layout shared by the CSV table readers: lines split at line feeds
// (a carriage return stays at the end of its line), empty lines dropped, the
// first line a header, columns split at every comma with no quoting. Column i
// fills the record's i-th field: int fields take a decimal integer, float fields
// a number (surrounding white space allowed in both), string fields the text.
// Conversion failures are answered with a description for the reader's log text.
#include "engine/core/Fields.h"

#include <concepts>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

class CsvText {
public:
    enum class Texts { Trimmed, AsTheyAre };

    // Lines at line feeds, empty ones dropped, a leading byte-order mark removed.
    static std::vector<std::string> SplitLines(std::string_view text);
    static std::vector<std::string> SplitColumns(const std::string& line);
    static std::string Trim(std::string_view text);
    // Whether the line holds nothing but white space (a lone carriage return).
    static bool IsBlank(std::string_view line);

    // A decimal integer with optional sign and surrounding white space.
    static std::optional<std::int32_t> ParseInt(std::string_view text, std::string& failure);
    static std::optional<float> ParseFloat(std::string_view text, std::string& failure);

    // Column text into a field of type V; false with a description when it does not fit.
    template <class V>
    static bool Convert(const std::string& column, V& value, Texts texts, std::string& failure)
    {
        if constexpr (std::same_as<V, std::int32_t>) {
            auto number = ParseInt(column, failure);
            if (number)
                value = *number;
            return number.has_value();
        } else if constexpr (std::same_as<V, float>) {
            auto number = ParseFloat(column, failure);
            if (number)
                value = *number;
            return number.has_value();
        } else if constexpr (std::same_as<V, std::string>) {
            value = texts == Texts::Trimmed ? Trim(column) : column;
            return true;
        } else {
            failure = "the field's type cannot take a text";
            return false;
        }
    }

    // The number of fields of a record.
    template <engine::FieldRecord T>
    static constexpr std::size_t FieldCount()
    {
        return std::tuple_size_v<decltype(T::Fields())>;
    }
};
