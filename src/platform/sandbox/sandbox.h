// What the local stand-ins for the outside services share: how they are told to misbehave, how they answer
// later, and how they keep small files under "sandbox/" in the data folder.
#pragma once

#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace mg {

enum class SandboxMode { Works, Fails, Silent };

// From the setting "sandbox.<service>": "fail", "silent", or anything else for a service that works.
SandboxMode SandboxModeOf(std::string_view service);

// Answers that wait for the service's next Pump, as those of a real service would.
class PendingAnswers {
 public:
  void Add(std::function<void()> answer) { answers_.push_back(std::move(answer)); }
  void Deliver();

 private:
  std::vector<std::function<void()>> answers_;
};

using TextMap = std::map<std::string, std::string, std::less<>>;

// Empty when the file is missing or damaged.
TextMap ReadTextMap(std::string_view file);
void WriteTextMap(std::string_view file, const TextMap& values);

}  // namespace mg
