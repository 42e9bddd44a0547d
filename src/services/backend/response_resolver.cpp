#include "services/backend/response_resolver.h"

#include "engine/base/log.h"

namespace mg {

std::optional<std::string> StringFormatter::Deserialize(std::string_view bytes) const {
  return std::string(bytes);
}

std::optional<MailBox> MailBoxItemFormatter::Deserialize(std::string_view bytes) const {
  return bytes.empty() ? MailBox() : FromJson<MailBox>(bytes);
}

void ZeltSerializer::ReportFailure(const std::type_info& type, std::string_view error) {
  // The parser quotes the text at which it stopped, and in a login reply that may be the token.
  log::Warning("Failed to ZeltSerializer Deserialize {} error: ${}", log::TypeName(type.name()),
               error.substr(0, error.find("; last read")));
}

}  // namespace mg
