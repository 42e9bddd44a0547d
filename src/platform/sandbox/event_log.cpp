#include "platform/sandbox/event_log.h"

#include <filesystem>
#include <fstream>

#include "engine/base/log.h"
#include "engine/host/host.h"
#include "platform/sandbox/sandbox.h"

namespace mg {
namespace {

// The whole lines among the last `bytes` of the text.
std::string LastLines(const std::string& text, size_t bytes) {
  if (text.size() <= bytes) return text;
  const size_t lineEnd = text.find('\n', text.size() - bytes);
  return lineEnd == std::string::npos ? std::string() : text.substr(lineEnd + 1);
}

}  // namespace

void EventLog::Append(const std::function<void(JsonWriter&)>& write) {
  const SandboxMode mode = SandboxModeOf(service_);
  if (mode == SandboxMode::Fails) log::Warning("The {} sandbox is set to fail; an event is lost", service_);
  if (mode != SandboxMode::Works) return;

  JsonWriter out;
  out.BeginObject();
  out.Key("time");
  out.String(Host::Current().Clock().Now().Format());
  write(out);
  out.EndObject();
  const std::string line = out.Take() + '\n';

  DataFolder& folder = Host::Current().Data();
  const std::string file = fmt::format("sandbox/{}.jsonl", service_);
  std::error_code missing;
  const size_t size = std::filesystem::file_size(folder.PathOf(file), missing);
  if (missing || size + line.size() > kMaxBytes) {
    folder.Write(file, LastLines(folder.Read(file).value_or("") + line, kMaxBytes / 2));
  } else {
    // Events come with every move and nothing depends on them, so they do not wait for the disk.
    std::ofstream(folder.PathOf(file), std::ios::app) << line;
  }
}

}  // namespace mg
