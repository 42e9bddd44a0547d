/*
 * Carries out the requests that run as routines, and prints the client's messages. Exchange sends
 * one request, waits for the answer without blocking the game, and then calls the success
 * callback, the error callback, or Login.
 */
#include <fmt/format.h>

#include "services/backend/zelt_client.h"

namespace mg {

Routine ZeltClient::Exchange(RequestInfo requestInfo, std::optional<std::vector<HttpFormPart>> form,
                             OnBody success, OnError error, bool forceAuthen) {
  if (requestInfo.uri.empty() || (forceAuthen && !IsLoggedIn())) co_return;

  const std::string token = session_.Token();
  const Completion<HttpResponse> answer;
  Service<Http>().Send(
      form ? requestInfo.ToMultiPartRequest(std::move(*form), token) : requestInfo.ToWebRequest(token),
      answer.Callback());
  const HttpResponse response = co_await answer;
  LogRequestInfo(requestInfo, response.status);

  if (response.Ok()) {
    success(response.body);
  } else if (response.status == HttpResponse::kUnauthorized) {
    // Dropped before Login, so that requests with forceAuthen are held back until a new token
    // arrives.
    session_.SetToken("");
    Login();
  } else {
    LogError(response.error);
    // Login passes a callback here that logs too, but other callers may pass none.
    if (error) error(response.error);
  }
}

void ZeltClient::Log(std::string_view message) const {
  if (logRuntime) log::Write(log::Level::Info, message);
}

void ZeltClient::LogWarning(std::string_view message) const {
  if (logRuntime) log::Write(log::Level::Warning, message);
}

void ZeltClient::LogError(std::string_view message) const {
  if (logRuntime) log::Write(log::Level::Error, message);
}

void ZeltClient::LogRequestInfo(const RequestInfo& requestInfo, int responseCode) const {
  // A body that is not JSON shows up by its size alone, since GetDataString is empty for it.
  Log(fmt::format("{0}: {1} send {2} bytes \n{3}", requestInfo.uri, responseCode, requestInfo.bodyRaw.size(),
                  requestInfo.GetDataString()));
}

}  // namespace mg
