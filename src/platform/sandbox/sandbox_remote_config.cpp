/*
 * Plays a remote configuration server from a local file. Fetch and Activate queue their work in
 * answers_, so their callbacks run from Pump and not inside the call. A fetch only fills fetched_;
 * GetText reads active_ alone, so new values show after Activate has copied them over. The active
 * set is kept in its own file and loaded again by the constructor.
 */
#include "platform/sandbox/sandbox_remote_config.h"

#include <nlohmann/json.hpp>

#include "engine/data/json_value.h"
#include "engine/host/settings.h"

namespace mg {
namespace {

constexpr std::string_view kActiveFile = "sandbox/remote_config_active.json";
constexpr int kThrottleSeconds = kSecondsPerHour;

// Throws when the file is not a JSON object.
TextMap ServerValues() {
  // A default for when the file leaves the key out; the loop below overwrites it when the file has
  // it.
  TextMap values = {{"Time_Show_Ads", "150"}};
  const std::string text = Host::Current().Data().Read(SandboxRemoteConfig::kServerFile).value_or("{}");
  const auto limitDepth = [](int depth, auto, const auto&) {
    if (depth > kMaxJsonDepth) throw JsonError("nested too deeply");
    return true;
  };
  // The callback throws out of the parser as soon as the depth passes the limit, before a deeper
  // tree is built.
  const auto server = nlohmann::json::parse(text, limitDepth);
  for (const auto& [key, value] : server.get_ref<const nlohmann::json::object_t&>()) {
    // A text is taken without its quotes; anything else is dumped, so the number 150 and the text
    // "150" both give 150.
    values[key] = value.is_string() ? value.get<std::string>() : value.dump();
  }
  return values;
}

}  // namespace

SandboxRemoteConfig::SandboxRemoteConfig() : active_(ReadTextMap(kActiveFile)) {}

void SandboxRemoteConfig::CheckDependencies(std::function<void(Dependencies)> done) {
  const SandboxMode mode = SandboxModeOf("dependencies");
  if (mode == SandboxMode::Silent) return;
  const bool available = mode == SandboxMode::Works;
  answers_.Add([=] { done({available, available ? "Available" : "UnavailableDisabled"}); });
}

void SandboxRemoteConfig::Fetch(std::function<void(FetchResult)> done) {
  if (SandboxModeOf("remoteConfig") != SandboxMode::Silent) answers_.Add([this, done] { done(FetchNow()); });
}

RemoteConfig::FetchResult SandboxRemoteConfig::FetchNow() {
  const DateTime now = Host::Current().Clock().Now();
  if (SandboxModeOf("remoteConfig") == SandboxMode::Fails) {
    return {.status = FetchStatus::Error, .exception = "the sandbox is set to fail"};
  }
  if (Settings::GetString("sandbox.remoteConfig") == "throttled") {
    return {.status = FetchStatus::Throttled, .throttledEndTime = now.AddSeconds(kThrottleSeconds)};
  }
  try {
    // Assigned only once the whole file has been read, so a failed fetch leaves the earlier
    // fetched_ in place.
    fetched_ = ServerValues();
    return {.status = FetchStatus::Success, .fetchTime = now};
  } catch (const std::exception& error) {
    return {.status = FetchStatus::Error, .exception = error.what()};
  }
}

void SandboxRemoteConfig::Activate(std::function<void()> done) {
  answers_.Add([this, done] {
    // With nothing fetched or nothing changed the file is not written, but done is called all the
    // same.
    if (fetched_ && *fetched_ != active_) {
      active_ = *fetched_;
      WriteTextMap(kActiveFile, active_);
    }
    done();
  });
}

std::string SandboxRemoteConfig::GetText(std::string_view key) const {
  const auto found = active_.find(key);
  return found == active_.end() ? std::string() : found->second;
}

}  // namespace mg
