// One line of the driver's input, and the fields of its answer.
#pragma once

#include <string>
#include <vector>

#include "engine/base/geometry.h"
#include "engine/data/record.h"

namespace mg {

// The getters throw DriverError when an argument does not fit.
class Command {
 public:
  explicit Command(const std::string& line);

  const std::string& Name() const { return name_; }
  size_t Count() const { return words_.size(); }
  const std::string& Word(size_t index) const;
  // All the arguments as they were written, spaces included.
  const std::string& Rest() const { return rest_; }
  bool IsNumber(size_t index) const;
  double Number(size_t index, double min, double max) const;
  Vec2 Point(size_t index) const;

  void Answer(std::string_view field, const auto& value) {
    answers_ += "," + ToJson(field) + ":" + ToJson(value);
  }
  // Each field with a comma before it.
  const std::string& Answers() const { return answers_; }

 private:
  std::string name_, rest_, answers_;
  std::vector<std::string> words_;
};

}  // namespace mg
