/*
 * Builds the text by appending tokens, while one flag, afterValue_, decides where commas go.
 * Separate runs before each value or key and adds a comma if a value came before; an opening
 * bracket or a finished key clears the flag. The caller must pair the brackets and write a key
 * before each member of an object.
 */
#include "engine/data/json_writer.h"

#include <fmt/format.h>

#include <algorithm>
#include <charconv>
#include <cmath>

#include "engine/data/json_value.h"
#include "engine/data/utf8.h"

namespace mg {
namespace {

// The shortest digits that read back as the same number.
class Digits {
 public:
  // 32 characters are enough: the longest int64_t takes 20 and the longest shortest-form double
  // 24.
  explicit Digits(auto value) : end_(std::to_chars(std::begin(buffer_), std::end(buffer_), value).ptr) {}
  operator std::string_view() const { return {buffer_, end_}; }

 private:
  char buffer_[32];
  // Points into this object's own buffer, so a copy would refer to the original's.
  const char* end_;
};

// Bytes from 0x80 up fail the test whether char is signed or not, and so go through TakeCharacter.
bool IsPlain(char c) { return c >= ' ' && c <= '~' && c != '"' && c != '\\'; }

}  // namespace

void JsonWriter::Key(std::string_view name) {
  String(name);
  text_ += ':';
  // String has set the flag, which would put a comma between the colon and the value.
  afterValue_ = false;
}

void JsonWriter::FieldName(std::string_view identifier) {
  Separate();
  text_ += '"';
  text_ += identifier;
  text_ += '"';
  text_ += ':';
  afterValue_ = false;
}

void JsonWriter::Null() { Token("null"); }
void JsonWriter::Bool(bool value) { Token(value ? "true" : "false"); }
void JsonWriter::Integer(int64_t value) { Token(Digits(value)); }
void JsonWriter::Number(float value) { std::isfinite(value) ? Token(Digits(value)) : Null(); }
void JsonWriter::Number(double value) { std::isfinite(value) ? Token(Digits(value)) : Null(); }

void JsonWriter::String(std::string_view value) {
  Separate();
  text_ += '"';
  while (!value.empty()) {
    const size_t plain = std::find_if_not(value.begin(), value.end(), IsPlain) - value.begin();
    text_.append(value.data(), plain);
    value.remove_prefix(plain);
    if (!value.empty()) Escape(TakeCharacter(value));
  }
  text_ += '"';
}

void JsonWriter::Escape(char32_t character) {
  if (character == '"' || character == '\\') {
    text_ += '\\';
    text_ += static_cast<char>(character);
  } else if (character > 0xffff) {
    Escape(0xd800 + ((character - 0x10000) >> 10));
    Escape(0xdc00 + (character & 0x3ff));
  } else {
    text_ += fmt::format("\\u{:04x}", static_cast<uint32_t>(character));
  }
}

void JsonWriter::Open(char bracket) {
  // Also stops records that point back to themselves through a shared_ptr.
  if (++depth_ > kMaxJsonDepth) throw JsonError("records are nested too deeply");
  Separate();
  text_ += bracket;
  afterValue_ = false;
}

void JsonWriter::Close(char bracket) {
  --depth_;
  text_ += bracket;
  // A closed object or array is itself a value, so whatever follows it needs a comma.
  afterValue_ = true;
}

void JsonWriter::Separate() {
  if (afterValue_) text_ += ',';
  afterValue_ = true;
}

void JsonWriter::Token(std::string_view token) {
  Separate();
  text_ += token;
}

}  // namespace mg
