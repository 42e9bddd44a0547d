// Appends compact JSON straight to a text, with no tree in between: the game saves after every move.
// The output is ASCII only. Most code wants ToJson (record.h) instead.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace mg {

class JsonWriter {
 public:
  void BeginObject() { Open('{'); }
  void EndObject() { Close('}'); }
  void BeginArray() { Open('['); }
  void EndArray() { Close(']'); }
  void Key(std::string_view name);
  // A key that is known to need no escaping.
  void FieldName(std::string_view identifier);

  void Null();
  void Bool(bool value);
  void Integer(int64_t value);
  // JSON has no infinity and no NaN; they are written as null.
  void Number(float value);
  void Number(double value);
  // Bytes that are not UTF-8 become U+FFFD.
  void String(std::string_view value);

  std::string Take() { return std::move(text_); }

 private:
  void Open(char bracket);
  void Close(char bracket);
  void Separate();
  void Token(std::string_view token);
  void Escape(char32_t character);

  std::string text_;
  int depth_ = 0;
  bool afterValue_ = false;
};

}  // namespace mg
