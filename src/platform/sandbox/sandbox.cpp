/*
 * Reads a service's mode from the settings, holds answers back until they are delivered, and keeps
 * text maps as JSON files.
 */
#include "platform/sandbox/sandbox.h"

#include <utility>

#include "engine/base/log.h"
#include "engine/data/record.h"
#include "engine/host/host.h"
#include "engine/host/settings.h"

namespace mg {

SandboxMode SandboxModeOf(std::string_view service) {
  const std::string mode = Settings::GetString(fmt::format("sandbox.{}", service));
  if (mode == "fail") return SandboxMode::Fails;
  return mode == "silent" ? SandboxMode::Silent : SandboxMode::Works;
}

void PendingAnswers::Deliver() {
  // The queue is emptied before the first answer runs, so an answer that adds another leaves it
  // for the next Deliver instead of changing the vector being walked.
  for (const auto& answer : std::exchange(answers_, {})) log::Guarded("a sandbox answer", answer);
}

TextMap ReadTextMap(std::string_view file) {
  try {
    return FromJson<TextMap>(Host::Current().Data().Read(file).value_or("{}"));
  } catch (const JsonError& error) {
    log::Warning("Ignoring the damaged {}: {}", file, error.what());
    return {};
  }
}

void WriteTextMap(std::string_view file, const TextMap& values) {
  Host::Current().Data().Write(file, ToJson(values));
}

}  // namespace mg
