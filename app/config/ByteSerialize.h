#pragma once
// Records to table bytes and back through their field list (engine/core/Fields.h,
// the same list the JSON store walks): a record is its fields in declaration
// order, each in the encoding of its type.
//
// The reader and the writer agree on int, short, float, double, string and
// arrays of int, float, string and byte. They differ on the rest, as the table
// files have always been read: a bool is read as 2 bytes but written as 1; a
// byte is read as 1 byte but written as a 16-bit number; double[] and bool[] are
// read but not written; short[] is written but not read; long and any other
// type take no bytes either way. RoundTrips<T> tells whether a record stays
// clear of those, and the table builder accepts only such records.
//
// An array field may be a std::vector (no array reads back as an empty vector)
// or a std::optional<std::vector> (no array reads back as none). A missing
// array is written as the count 0, which reads back as none.
#include "app/config/BytesConverter.h"

#include "engine/core/Fields.h"

#include <concepts>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

class ByteSerialize {
public:
    template <engine::FieldRecord T>
    static std::vector<std::uint8_t> SerializeObject(const T& obj)
    {
        std::vector<std::uint8_t> out;
        engine::ForEachField(obj, [&](std::string_view, const auto& value) { WriteField(out, value); });
        return out;
    }

    // A new T filled from the cursor; the cursor ends just past the record. When
    // the reading fails the record is incomplete and bytesConverter.Failed() says so.
    template <engine::FieldRecord T>
    static T DeserializationBytes(BytesConverter& bytesConverter)
    {
        T record = T();
        engine::ForEachField(record, [&](std::string_view, auto& value) { ReadField(bytesConverter, value); });
        return record;
    }

    template <engine::FieldRecord T>
    static constexpr bool RoundTrips()
    {
        return std::apply([](const auto&... field) { return (Agrees<MemberOf<decltype(field)>>() && ...); },
                          T::Fields());
    }

private:
    template <class V>
    struct Unwrapped {
        using type = V;
        static constexpr bool optional = false;
    };
    template <class V>
    struct Unwrapped<std::optional<V>> {
        using type = V;
        static constexpr bool optional = true;
    };

    template <class FieldType>
    using MemberOf = std::remove_cvref_t<decltype(std::declval<FieldType>().member)>;

    template <class Pointer>
    struct MemberType;
    template <class Record, class Member>
    struct MemberType<Member Record::*> {
        using type = Member;
    };

    template <class V>
    static constexpr bool Agrees()
    {
        using Member = typename MemberType<V>::type;
        using Type = typename Unwrapped<Member>::type;
        if constexpr (Unwrapped<Member>::optional)
            return std::same_as<Type, std::vector<std::int32_t>> || std::same_as<Type, std::vector<float>> ||
                   std::same_as<Type, std::vector<std::string>> || std::same_as<Type, std::vector<std::uint8_t>>;
        else
            return std::same_as<Type, std::int32_t> || std::same_as<Type, std::int16_t> || std::same_as<Type, float> ||
                   std::same_as<Type, double> || std::same_as<Type, std::string> ||
                   std::same_as<Type, std::vector<std::int32_t>> || std::same_as<Type, std::vector<float>> ||
                   std::same_as<Type, std::vector<std::string>> || std::same_as<Type, std::vector<std::uint8_t>>;
    }

    static void Append(std::vector<std::uint8_t>& out, const std::vector<std::uint8_t>& more)
    {
        out.insert(out.end(), more.begin(), more.end());
    }

    template <class V>
    static void WriteField(std::vector<std::uint8_t>& out, const V& value)
    {
        if constexpr (Unwrapped<V>::optional) {
            using Array = typename Unwrapped<V>::type;
            if (value)
                WriteField(out, *value);
            else if constexpr (Written<Array>())
                Append(out, BytesConverter::GetBytes(std::int16_t(0)));
        } else if constexpr (std::same_as<V, std::int32_t> || std::same_as<V, std::int16_t> ||
                             std::same_as<V, float> || std::same_as<V, double> || std::same_as<V, std::string> ||
                             std::same_as<V, bool> || std::same_as<V, std::vector<std::int32_t>> ||
                             std::same_as<V, std::vector<std::string>> || std::same_as<V, std::vector<float>> ||
                             std::same_as<V, std::vector<std::int16_t>>) {
            Append(out, BytesConverter::GetBytes(value));
        } else if constexpr (std::same_as<V, std::uint8_t>) {
            Append(out, BytesConverter::GetBytes(std::int16_t(value)));
        } else if constexpr (std::same_as<V, std::vector<std::uint8_t>>) {
            auto count = static_cast<std::int16_t>(static_cast<std::uint16_t>(value.size()));
            Append(out, BytesConverter::GetBytes(count));
            if (count > 0)
                out.insert(out.end(), value.begin(), value.begin() + count);
        }
        // double[], bool[], long and every other type: nothing.
    }

    template <class Array>
    static constexpr bool Written()
    {
        return std::same_as<Array, std::vector<std::int32_t>> || std::same_as<Array, std::vector<std::string>> ||
               std::same_as<Array, std::vector<float>> || std::same_as<Array, std::vector<std::int16_t>> ||
               std::same_as<Array, std::vector<std::uint8_t>>;
    }

    template <class V>
    static void ReadField(BytesConverter& reader, V& value)
    {
        using Type = typename Unwrapped<V>::type;
        if constexpr (std::same_as<V, std::int32_t>)
            value = reader.PopInt();
        else if constexpr (std::same_as<V, std::string>)
            value = reader.PopString();
        else if constexpr (std::same_as<V, std::int16_t>)
            value = reader.PopShort();
        else if constexpr (std::same_as<V, float>)
            value = reader.PopFloat();
        else if constexpr (std::same_as<V, double>)
            value = reader.PopDouble();
        else if constexpr (std::same_as<V, bool>)
            value = reader.PopBoolean();
        else if constexpr (std::same_as<V, std::uint8_t>)
            value = reader.PopByte();
        else if constexpr (std::same_as<Type, std::vector<std::int32_t>>)
            Store(value, reader.PopIntArr());
        else if constexpr (std::same_as<Type, std::vector<std::string>>)
            Store(value, reader.PopStringArr());
        else if constexpr (std::same_as<Type, std::vector<float>>)
            Store(value, reader.PopFloatArr());
        else if constexpr (std::same_as<Type, std::vector<std::uint8_t>>)
            Store(value, reader.PopByteArr());
        else if constexpr (std::same_as<Type, std::vector<double>>)
            Store(value, reader.PopDoubleArr());
        else if constexpr (std::same_as<Type, std::vector<bool>>)
            Store(value, reader.PopBooleanArr());
        // short[], long and every other type keep the constructor's value.
    }

    template <class V, class Array>
    static void Store(V& value, std::optional<Array>&& read)
    {
        if constexpr (Unwrapped<V>::optional)
            value = std::move(read);
        else
            value = read ? std::move(*read) : Array();
    }
};
