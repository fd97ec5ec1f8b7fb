#pragma once
// The field list of a stored record: a record names its public fields once, in
// declaration order, and every format that stores it (JSON, the binary tables)
// walks that one list, so the order is written down in exactly one place.
//
//   struct Row {
//       int id = 0;
//       std::string name;
//       static constexpr auto Fields()
//       {
//           return std::tuple{engine::Field{"id", &Row::id}, engine::Field{"name", &Row::name}};
//       }
//   };
//   engine::ForEachField(row, [](std::string_view name, auto& value) { ... });
#include <string_view>
#include <tuple>
#include <type_traits>

namespace engine {

template <class Record, class Member>
struct Field {
    std::string_view name;
    Member Record::*member;
};

template <class Record, class Member>
Field(const char*, Member Record::*) -> Field<Record, Member>;

// A type that lists its fields through a static Fields().
template <class T>
concept FieldRecord = requires { std::remove_cvref_t<T>::Fields(); };

// Calls visit(name, member) for every listed field of `record`, in order; the
// member is const when the record is.
template <FieldRecord Record, class Visitor>
void ForEachField(Record& record, Visitor&& visit)
{
    std::apply([&](const auto&... field) { (visit(field.name, record.*(field.member)), ...); },
               std::remove_const_t<Record>::Fields());
}

} // namespace engine
