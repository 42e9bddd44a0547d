/*
 * Turns a RequestInfo into an HttpRequest in three shapes, and fills its body with JSON text. A
 * resolver writes bodyRaw first, one of the To... methods then copies it into the request, and
 * WithBearer adds the token last.
 */
#include "services/backend/request_info.h"

namespace mg {
namespace {

constexpr double kTimeoutSeconds = 5;

// An empty token adds no header, which is how the login itself goes out.
HttpRequest WithBearer(HttpRequest request, const std::string& token) {
  if (!token.empty()) request.headers.emplace_back("Authorization", "Bearer " + token);
  return request;
}

}  // namespace

HttpRequest RequestInfo::ToWebRequest(const std::string& token) const {
  return WithBearer({uri, method, {{"Content-Type", contentType}}, bodyRaw, {}, kTimeoutSeconds}, token);
}

HttpRequest RequestInfo::ToMultiPartRequest(std::vector<HttpFormPart> formData,
                                            const std::string& token) const {
  // A form goes out as POST whatever `method` says, and bodyRaw and contentType are not used.
  return WithBearer({uri, "POST", {}, {}, std::move(formData), kTimeoutSeconds}, token);
}

HttpRequest RequestInfo::ToHttpRequestMessage(const std::string& token) const {
  // The form and the timeout are left out, so both keep HttpRequest's own defaults.
  HttpRequest request{uri, method, {}, bodyRaw};
  if (!bodyRaw.empty()) request.headers.emplace_back("Content-Type", contentType);
  return WithBearer(std::move(request), token);
}

void ZeltRequestResolver::Resolve(RequestInfo& requestInfo, const LoginInfo& input) const {
  requestInfo.SetBodyRaw(ToJson(input));
}

void ZeltRequestResolver::Resolve(RequestInfo& requestInfo, const ISerializableObject& input) const {
  requestInfo.SetBodyRaw(input.Serialize());
}

void ZeltRequestResolver::Resolve(RequestInfo& requestInfo, const EventBatch& input) const {
  std::string events;
  // The comma goes in front of each event but the first: two events give "[a,b]" and an empty
  // batch gives "[]".
  for (const EventItem& event : input) events += (events.empty() ? "" : ",") + event.ToJson();
  requestInfo.SetBodyRaw("[" + events + "]");
}

}  // namespace mg
