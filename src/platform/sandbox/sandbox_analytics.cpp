/*
 * Turns events and user properties into members of one JSON line each; EventLog adds the time and
 * decides whether the line is written.
 */
#include "platform/sandbox/sandbox_analytics.h"

namespace mg {
namespace {

// Some events carry a whole save file.
constexpr size_t kMaxTextLength = 100;

// Cuts by bytes: a text of 250 keeps its first 100, and a shorter one stays whole.
void WriteValue(JsonWriter& out, const std::string& text) { out.String(text.substr(0, kMaxTextLength)); }
void WriteValue(JsonWriter& out, std::int64_t number) { out.Integer(number); }
void WriteValue(JsonWriter& out, double number) { out.Number(number); }

}  // namespace

void SandboxAnalytics::LogEvent(std::string_view name, const std::vector<Parameter>& parameters) {
  // Capturing by reference works because Append runs the function before it returns, or not at
  // all.
  log_.Append([&](JsonWriter& out) {
    out.Key("event");
    out.String(name);
    out.Key("parameters");
    out.BeginObject();
    for (const Parameter& parameter : parameters) {
      out.Key(parameter.name);
      std::visit([&](const auto& value) { WriteValue(out, value); }, parameter.value);
    }
    out.EndObject();
  });
}

void SandboxAnalytics::SetUserProperty(std::string_view name, std::string_view value) {
  log_.Append([&](JsonWriter& out) {
    out.Key("property");
    out.String(name);
    out.Key("value");
    out.String(value);
  });
}

}  // namespace mg
