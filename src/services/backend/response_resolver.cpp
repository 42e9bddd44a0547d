/*
 * Holds the formatters for plain text and the mailbox, and the logging of replies that cannot be
 * read.
 */
#include "services/backend/response_resolver.h"

#include "engine/base/log.h"
#include "engine/base/type_name.h"

namespace mg {

std::optional<std::string> StringFormatter::Deserialize(std::string_view bytes) const {
  return std::string(bytes);
}

std::optional<MailBox> MailBoxItemFormatter::Deserialize(std::string_view bytes) const {
  // An empty reply counts as a mailbox without mail, where JsonFormatter would give nothing.
  return bytes.empty() ? MailBox() : FromJson<MailBox>(bytes);
}

void ZeltSerializer::ReportFailure(const std::type_info& type, std::string_view error) {
  log::Error("Failed to ZeltSerializer Deserialize {} error: ${}", ReadableTypeName(type.name()), error);
}

}  // namespace mg
