// Reads and writes plain structs as JSON. A struct names its fields once, in the order they are written:
//
//   struct Reward {
//     std::string ID;
//     int Value = 1;
//     RECORD(ID, Value)
//   };
//
// Fields may be numbers, bools, enums (as numbers), strings, vectors, optionals, shared_ptrs, string-keyed
// maps and other records. A field that is missing or null keeps its default; unknown members are ignored.
#pragma once

#include <array>
#include <limits>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "engine/data/json_value.h"
#include "engine/data/json_writer.h"

#define RECORD(...)                                               \
  static constexpr std::string_view kRecordFields = #__VA_ARGS__; \
  void VisitFields(auto&& visit) { visit(__VA_ARGS__); }          \
  void VisitFields(auto&& visit) const { visit(__VA_ARGS__); }

namespace mg {
namespace record {

template <class T>
concept Record = requires { T::kRecordFields; };
template <class T>
concept Map = requires { typename T::mapped_type; };
template <class T>
concept Nullable = requires(T value) { value.reset(); };

// "a, b" becomes {"a", "b"}.
template <size_t Count>
consteval std::array<std::string_view, Count> SplitNames(std::string_view list) {
  std::array<std::string_view, Count> names;
  const char* at = list.data();
  for (std::string_view& name : names) {
    while (*at == ',' || *at == ' ') ++at;
    const char* start = at;
    while (*at && *at != ',' && *at != ' ') ++at;
    name = {start, static_cast<size_t>(at - start)};
  }
  return names;
}

// Calls visit(name, field) for each field in order.
template <class T>
void ForEachField(T& value, auto visit) {
  value.VisitFields([&](auto&... fields) {
    static constexpr auto kNames = SplitNames<sizeof...(fields)>(T::kRecordFields);
    const std::string_view* name = kNames.data();
    (visit(*name++, fields), ...);
  });
}

}  // namespace record

template <class T>
void WriteJson(JsonWriter& out, const T& value) {
  if constexpr (std::is_same_v<T, bool>) {
    out.Bool(value);
  } else if constexpr (std::is_integral_v<T> || std::is_enum_v<T>) {
    out.Integer(static_cast<int64_t>(value));
  } else if constexpr (std::is_floating_point_v<T>) {
    out.Number(value);
  } else if constexpr (std::is_convertible_v<T, std::string_view>) {
    out.String(value);
  } else if constexpr (record::Record<T>) {
    out.BeginObject();
    record::ForEachField(value, [&out](std::string_view name, const auto& field) {
      out.FieldName(name);
      WriteJson(out, field);
    });
    out.EndObject();
  } else if constexpr (record::Nullable<T>) {
    value ? WriteJson(out, *value) : out.Null();
  } else if constexpr (record::Map<T>) {
    out.BeginObject();
    for (const auto& [key, element] : value) {
      out.Key(key);
      WriteJson(out, element);
    }
    out.EndObject();
  } else {
    out.BeginArray();
    for (const typename T::value_type& element : value) WriteJson(out, element);
    out.EndArray();
  }
}

// Overwrites what `in` holds and leaves the other fields of `value` as they are.
template <class T>
void ReadJson(JsonValue in, T& value) {
  if (in.IsNull()) return;
  if constexpr (std::is_same_v<T, bool>) {
    value = in.Bool();
  } else if constexpr (std::is_enum_v<T>) {
    std::underlying_type_t<T> number{};
    ReadJson(in, number);
    value = static_cast<T>(number);
  } else if constexpr (std::is_integral_v<T>) {
    using Limits = std::numeric_limits<std::conditional_t<sizeof(T) == sizeof(int64_t), int64_t, T>>;
    value = static_cast<T>(in.Integer(Limits::min(), Limits::max()));
  } else if constexpr (std::is_floating_point_v<T>) {
    value = static_cast<T>(in.Number());
  } else if constexpr (std::is_same_v<T, std::string>) {
    value = in.String();
  } else if constexpr (record::Record<T>) {
    record::ForEachField(value,
                         [&in](std::string_view name, auto& field) { ReadJson(in.Member(name), field); });
  } else if constexpr (requires { typename T::element_type; }) {
    auto element = std::make_shared<std::remove_const_t<typename T::element_type>>();
    ReadJson(in, *element);
    value = std::move(element);
  } else if constexpr (record::Nullable<T>) {
    value = typename T::value_type{};
    ReadJson(in, *value);
  } else if constexpr (record::Map<T>) {
    value.clear();
    in.ForEachMember([&value](const std::string& key, JsonValue member) { ReadJson(member, value[key]); });
  } else {
    const size_t size = in.Size();
    value.clear();
    value.reserve(size);
    for (size_t i = 0; i < size; ++i) {
      typename T::value_type element{};
      ReadJson(in.At(i), element);
      value.push_back(std::move(element));
    }
  }
}

template <class T>
std::string ToJson(const T& value) {
  JsonWriter out;
  WriteJson(out, value);
  return out.Take();
}

// Throws JsonError when the text is malformed or a value is of the wrong kind.
template <class T>
T FromJson(std::string_view text) {
  T value{};
  ReadJson(JsonDocument(text).Root(), value);
  return value;
}

}  // namespace mg
