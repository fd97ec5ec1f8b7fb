#pragma once
// Records to JSON and back through their field list (engine/core/Fields.h):
// one object member per field, named like the field, in declaration order;
// sequences become arrays, numbers plain JSON numbers.
//
// Reading is forgiving by design, so old and new files stay readable: a member
// the text lacks keeps the value the record already has (its new-record value),
// a member that is no field is ignored, and a member of the wrong kind or out of
// range keeps the record's value and is named in `problems`.
#include "engine/core/Fields.h"

#include <nlohmann/json.hpp>

#include <concepts>
#include <limits>
#include <string>
#include <utility>
#include <type_traits>
#include <vector>

namespace engine {

using OrderedJson = nlohmann::ordered_json;

class JsonRecord {
public:
    template <class T>
    static OrderedJson ToJson(const T& value)
    {
        if constexpr (FieldRecord<T>) {
            OrderedJson object = OrderedJson::object();
            ForEachField(value, [&](std::string_view name, const auto& member) {
                object[std::string(name)] = ToJson(member);
            });
            return object;
        } else if constexpr (Sequence<T>) {
            OrderedJson array = OrderedJson::array();
            for (const auto& element : value)
                array.push_back(ToJson(element));
            return array;
        } else {
            static_assert(Scalar<T>, "a stored field must be a number, a bool, a string, a record or a list");
            return OrderedJson(value);
        }
    }

    // Fills `value` from `json`; false when `json` is not of the record's kind at
    // all (then `value` is unchanged).
    template <class T>
    static bool FromJson(const OrderedJson& json, T& value, std::vector<std::string>& problems,
                         const std::string& where = "")
    {
        if constexpr (FieldRecord<T>) {
            if (!json.is_object())
                return Problem(problems, where, "is not an object");
            ForEachField(value, [&](std::string_view name, auto& member) {
                auto found = json.find(std::string(name));
                if (found != json.end())
                    FromJson(*found, member, problems, Join(where, name));
            });
            return true;
        } else if constexpr (Sequence<T>) {
            if (!json.is_array())
                return Problem(problems, where, "is not an array");
            T list;
            for (std::size_t i = 0; i < json.size(); ++i) {
                typename T::value_type element{};
                if (FromJson(json[i], element, problems, where + "[" + std::to_string(i) + "]"))
                    list.push_back(std::move(element));
            }
            value = std::move(list);
            return true;
        } else if constexpr (std::same_as<T, bool>) {
            if (!json.is_boolean())
                return Problem(problems, where, "is not a bool");
            value = json.get<bool>();
            return true;
        } else if constexpr (std::integral<T>) {
            return ReadInteger(json, value, problems, where);
        } else if constexpr (std::floating_point<T>) {
            if (!json.is_number())
                return Problem(problems, where, "is not a number");
            value = json.get<T>();
            return true;
        } else {
            static_assert(std::same_as<T, std::string>, "a stored field must be a number, a bool, a string, a record or a list");
            if (!json.is_string())
                return Problem(problems, where, "is not a string");
            value = json.get<std::string>();
            return true;
        }
    }

private:
    template <class T>
    static constexpr bool Scalar = std::is_arithmetic_v<T> || std::same_as<T, std::string>;

    template <class T>
    static constexpr bool Sequence = !Scalar<T> && requires(T list) {
        typename T::value_type;
        list.begin();
        list.end();
        list.push_back(std::declval<typename T::value_type>());
    };

    static std::string Join(const std::string& where, std::string_view name)
    {
        return where.empty() ? std::string(name) : where + "." + std::string(name);
    }

    static bool Problem(std::vector<std::string>& problems, const std::string& where, const char* what)
    {
        problems.push_back((where.empty() ? std::string("the record") : where) + " " + what);
        return false;
    }

    template <std::integral T>
    static bool ReadInteger(const OrderedJson& json, T& value, std::vector<std::string>& problems,
                            const std::string& where)
    {
        if (json.is_number_unsigned()) {
            auto number = json.get<std::uint64_t>();
            if (number > static_cast<std::uint64_t>(std::numeric_limits<T>::max()))
                return Problem(problems, where, "is out of range");
            value = static_cast<T>(number);
            return true;
        }
        if (json.is_number_integer()) {
            auto number = json.get<std::int64_t>();
            if (number < static_cast<std::int64_t>(std::numeric_limits<T>::min()) ||
                (number > 0 && static_cast<std::uint64_t>(number) > static_cast<std::uint64_t>(std::numeric_limits<T>::max())))
                return Problem(problems, where, "is out of range");
            value = static_cast<T>(number);
            return true;
        }
        return Problem(problems, where, "is not an integer");
    }
};

} // namespace engine
