/*
 * Wraps the parser's tree in small views that check the kind of a value before reading it and
 * throw a JsonError that names the field. A view only points at its node, which JsonDocument owns.
 * At, Member and ForEachMember make the views of children one level deeper, and the constructor
 * they all go through enforces the depth limit.
 */
#include "engine/data/json_value.h"

#include <fmt/format.h>

#include <cmath>
#include <nlohmann/json.hpp>

namespace mg {

JsonValue::JsonValue(const nlohmann::json& json, std::string_view field, int depth)
    : json_(&json), field_(field), depth_(depth) {
  // The root has depth 0, so a value at depth 64 still passes and one at 65 throws.
  if (depth > kMaxJsonDepth) throw JsonError("JSON is nested too deeply");
}

void JsonValue::Expect(bool holds, std::string_view what) const {
  if (holds) return;
  throw JsonError(field_.empty() ? fmt::format("expected {}", what)
                                 : fmt::format("expected {} in \"{}\"", what, field_));
}

JsonValue::Kind JsonValue::GetKind() const {
  if (json_->is_null()) return Kind::Null;
  if (json_->is_number()) return Kind::Number;
  if (json_->is_string()) return Kind::String;
  if (json_->is_boolean()) return Kind::Bool;
  return json_->is_array() ? Kind::Array : Kind::Object;
}

bool JsonValue::Bool() const {
  Expect(json_->is_boolean(), "true or false");
  return json_->get<bool>();
}

int64_t JsonValue::Integer(int64_t min, int64_t max) const {
  constexpr double kBeyondInt64 = 0x1p63;
  const double number = Number();
  // An unsigned value above INT64_MAX is not exact, as it would wrap when read as int64_t.
  const bool exact =
      json_->is_number_unsigned() ? json_->get<uint64_t>() <= INT64_MAX : json_->is_number_integer();
  // A number written as a fraction or with an exponent passes if it is whole: 3.0 and 1e3 do, 3.5
  // does not. The bound of 2^63 is the first double too large for int64_t.
  Expect(exact || (std::trunc(number) == number && std::abs(number) < kBeyondInt64), "a whole number");
  const auto value = json_->get<int64_t>();
  Expect(value >= min && value <= max, "a number within range");
  return value;
}

double JsonValue::Number() const {
  Expect(json_->is_number(), "a number");
  return json_->get<double>();
}

const std::string& JsonValue::String() const {
  Expect(json_->is_string(), "a text");
  return json_->get_ref<const std::string&>();
}

size_t JsonValue::Size() const {
  Expect(json_->is_array(), "a list");
  return json_->size();
}

JsonValue JsonValue::At(size_t index) const {
  Expect(index < Size(), "a longer list");
  // An element has no name of its own, so an error in it names the field of the list.
  return {(*json_)[index], field_, depth_ + 1};
}

JsonValue JsonValue::Member(std::string_view name) const {
  // Static because the view returned for a missing member keeps a pointer to it.
  static const nlohmann::json kNull;
  Expect(json_->is_object(), "an object");
  const auto& members = json_->get_ref<const nlohmann::json::object_t&>();
  const auto found = members.find(name);
  if (found == members.end()) return {kNull, field_, depth_};
  // Takes the name from the key in the tree, which lives as long as the document; the caller's
  // `name` may not.
  return {found->second, found->first, depth_ + 1};
}

void JsonValue::ForEachMember(const std::function<void(const std::string&, JsonValue)>& visit) const {
  Expect(json_->is_object(), "an object");
  for (const auto& [name, value] : json_->get_ref<const nlohmann::json::object_t&>()) {
    visit(name, {value, name, depth_ + 1});
  }
}

JsonDocument::JsonDocument(std::string_view text) {
  // The parser's own messages quote the text, which may hold a secret.
  try {
    json_ = std::make_unique<nlohmann::json>(nlohmann::json::parse(text.data(), text.data() + text.size()));
  } catch (const nlohmann::json::parse_error& error) {
    throw JsonError(fmt::format("malformed JSON at byte {}", error.byte));
  } catch (const nlohmann::json::exception&) {
    // parse_error derives from this exception type and so has to be caught first.
    throw JsonError("a number in the JSON is too large");
  }
}

// Defined here, where nlohmann::json is complete, as unique_ptr needs to delete it.
JsonDocument::~JsonDocument() = default;

JsonValue JsonDocument::Root() const { return {*json_, {}, 0}; }

}  // namespace mg
