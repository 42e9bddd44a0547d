// Remote configuration from "sandbox/remote_config.json" in the data folder, a JSON object that plays the
// server. A value is a text, or any other JSON, which then counts as its own text: a table can be pasted in
// as it is. The settings "sandbox.dependencies" and "sandbox.remoteConfig" steer the check and the fetch; the
// latter also takes "throttled".
#pragma once

#include <optional>

#include "platform/remote_config.h"
#include "platform/sandbox/sandbox.h"

namespace mg {

class SandboxRemoteConfig : public RemoteConfig {
 public:
  static constexpr std::string_view kServerFile = "sandbox/remote_config.json";

  SandboxRemoteConfig();

  void CheckDependencies(std::function<void(Dependencies)> done) override;
  void Fetch(std::function<void(FetchResult)> done) override;
  void Activate(std::function<void()> done) override;
  std::string GetText(std::string_view key) const override;
  void Pump() override { answers_.Deliver(); }

 private:
  FetchResult FetchNow();

  TextMap active_;
  std::optional<TextMap> fetched_;
  PendingAnswers answers_;
};

}  // namespace mg
