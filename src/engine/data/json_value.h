// A read-only view of parsed JSON. It keeps the parser's large header out of every file that declares a
// record; most code wants FromJson (record.h) instead.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <nlohmann/json_fwd.hpp>
#include <stdexcept>
#include <string>
#include <string_view>

namespace mg {

// Malformed text, or a value of the wrong kind.
struct JsonError : std::runtime_error {
  using std::runtime_error::runtime_error;
};

// Deeper nesting is refused, so that neither a hostile text nor a cycle of records exhausts the stack.
inline constexpr int kMaxJsonDepth = 64;

// Valid for as long as its JsonDocument. The getters throw JsonError for a value of another kind.
class JsonValue {
 public:
  enum class Kind { Null, Bool, Number, String, Array, Object };

  Kind GetKind() const;
  bool IsNull() const { return GetKind() == Kind::Null; }

  bool Bool() const;
  int64_t Integer(int64_t min, int64_t max) const;
  double Number() const;
  const std::string& String() const;

  size_t Size() const;
  JsonValue At(size_t index) const;

  // Null when the object has no such member.
  JsonValue Member(std::string_view name) const;
  void ForEachMember(const std::function<void(const std::string& name, JsonValue value)>& visit) const;

 private:
  friend class JsonDocument;
  JsonValue(const nlohmann::json& json, std::string_view field, int depth);
  void Expect(bool holds, std::string_view what) const;

  const nlohmann::json* json_;
  std::string_view field_;
  int depth_;
};

class JsonDocument {
 public:
  explicit JsonDocument(std::string_view text);
  ~JsonDocument();

  JsonValue Root() const;

 private:
  std::unique_ptr<nlohmann::json> json_;
};

}  // namespace mg
