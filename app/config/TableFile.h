#pragma once
// The table file: a signed 16-bit row count (0 or less: an empty table), then
// per row the row's key in the encoding of the record's key field (the field
// its PrimeKeyAttribute names: int, string or byte) and the record in record
// layout (ByteSerialize), which holds the key again. A later row with the same
// key replaces the earlier one in place. Bytes after the last row are ignored.
//
// Read refuses the whole table when any read runs past the end, naming the row;
// it never hands out part of a table.
#include "app/config/ByteSerialize.h"
#include "app/config/BytesConverter.h"
#include "app/config/ConfigTable.h"
#include "app/config/PrimeKeyAttribute.h"
#include "app/config/TypeName.h"

#include "engine/core/Fields.h"

#include <concepts>
#include <memory>
#include <span>
#include <string>
#include <tuple>
#include <vector>

class TableFile {
public:
    template <engine::FieldRecord T>
    static std::shared_ptr<const ConfigTable<T>> Read(std::span<const std::uint8_t> bytes, std::string& error)
    {
        if constexpr (!HasKey<T>()) {
            error = "the class has no PrimeKeyAttribute field " + TypeName<T>();
            return nullptr;
        } else {
            using Key = KeyType<T>;
            if constexpr (!std::same_as<Key, std::int32_t> && !std::same_as<Key, std::string> &&
                          !std::same_as<Key, std::uint8_t>) {
                error = "the key field is not an int, a string or a byte " + TypeName<T>();
                return nullptr;
            } else {
                BytesConverter reader(bytes, 0);
                auto table = std::make_shared<ConfigTable<T>>();
                int count = reader.PopShort();
                for (int row = 0; row < count && !reader.Failed(); ++row) {
                    Key key = ReadKey<Key>(reader);
                    T record = ByteSerialize::DeserializationBytes<T>(reader);
                    if (reader.Failed()) {
                        error = "row " + std::to_string(row + 1) + " of " + std::to_string(count) + ": " + reader.Error();
                        return nullptr;
                    }
                    table->Set(ConfigKey(std::move(key)), std::make_shared<const T>(std::move(record)));
                }
                if (reader.Failed()) {
                    error = "the row count: " + reader.Error();
                    return nullptr;
                }
                return table;
            }
        }
    }

    // The file bytes of `rows` in their order; false when there are more rows
    // than the count can hold.
    template <engine::FieldRecord T>
    static bool Write(const std::vector<T>& rows, std::vector<std::uint8_t>& out, std::string& error)
    {
        static_assert(HasKey<T>(), "a table record names its key field with a PrimeKeyAttribute");
        if (rows.size() > 32767) {
            error = "a table holds at most 32767 rows";
            return false;
        }
        out = BytesConverter::GetBytes(std::int16_t(rows.size()));
        for (const T& row : rows) {
            const auto& key = row.*(std::get<PrimeKeyIndex<T>()>(T::Fields()).member);
            using Key = std::remove_cvref_t<decltype(key)>;
            if constexpr (std::same_as<Key, std::uint8_t>)
                out.push_back(key);
            else
                Append(out, BytesConverter::GetBytes(key));
            Append(out, ByteSerialize::SerializeObject(row));
        }
        return true;
    }

    // The position of the key field in T's field list, or -1.
    template <class T>
    static constexpr int PrimeKeyIndex()
    {
        if constexpr (!requires { T::primeKey; }) {
            return -1;
        } else {
            int index = -1;
            int position = 0;
            std::apply([&](const auto&... field) { ((index < 0 && field.name == T::primeKey.field ? index = position : 0, ++position), ...); },
                       T::Fields());
            return index;
        }
    }

private:
    template <class T>
    static constexpr bool HasKey() { return PrimeKeyIndex<T>() >= 0; }

    template <class Pointer>
    struct MemberOf;
    template <class Record, class Member>
    struct MemberOf<Member Record::*> {
        using type = Member;
    };
    template <class T>
    using KeyType = typename MemberOf<std::remove_cvref_t<decltype(std::get<PrimeKeyIndex<T>()>(T::Fields()).member)>>::type;

    template <class Key>
    static Key ReadKey(BytesConverter& reader)
    {
        if constexpr (std::same_as<Key, std::int32_t>)
            return reader.PopInt();
        else if constexpr (std::same_as<Key, std::string>)
            return reader.PopString();
        else
            return reader.PopByte();
    }

    static void Append(std::vector<std::uint8_t>& out, const std::vector<std::uint8_t>& more)
    {
        out.insert(out.end(), more.begin(), more.end());
    }
};
