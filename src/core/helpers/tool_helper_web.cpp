/*
 * Fetches an address in one blocking request and returns a fixed-size piece of the body.
 */
#include "core/helpers/tool_helper.h"
#include "platform/http.h"

namespace mg::ToolHelper {

std::string GetHtmlFromUri(const std::string& address) {
  constexpr size_t kLength = 80;
  constexpr int kFirstRefusedStatus = 299;
  HttpResponse response = Service<Http>().SendAndWait({.url = address});
  if (!response.Ok() || response.status >= kFirstRefusedStatus) return {};
  // Cuts longer bodies too, so success never looks empty.
  response.body.resize(kLength, '\0');
  return response.body;
}

}  // namespace mg::ToolHelper
