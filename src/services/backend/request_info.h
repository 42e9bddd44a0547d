// One request to the backend, and the writers that fill its body. None of these keeps any state of its own,
// so the sender threads may use them too.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "platform/http.h"
#include "services/backend/event_item.h"
#include "services/backend/login_info.h"

namespace mg {

struct RequestInfo {
  using Callback = std::function<void(const std::string& text)>;

  RequestInfo(std::string apiUrl, std::string method, Callback callback = {})
      : uri(std::move(apiUrl)), method(std::move(method)), callback(std::move(callback)) {}

  void SetBodyRaw(std::string bytes) { bodyRaw = std::move(bytes); }
  // The body, if it is JSON.
  std::string GetDataString() const { return contentType == HttpRequest::kJson ? bodyRaw : ""; }

  // The first two are for the game thread's routines and soon time out; the last is for the sender threads.
  HttpRequest ToWebRequest(const std::string& token) const;
  HttpRequest ToMultiPartRequest(std::vector<HttpFormPart> formData, const std::string& token) const;
  HttpRequest ToHttpRequestMessage(const std::string& token) const;

  std::string uri;
  std::string method;
  Callback callback;  // given the reply by a sender thread, on that thread
  std::string bodyRaw;
  std::string contentType = HttpRequest::kJson;
};

// A record that may be sent as a body.
struct ISerializableObject {
  virtual std::string Serialize() const = 0;

 protected:
  ~ISerializableObject() = default;
};

template <class T>
struct IRequestResolver {
  virtual void Resolve(RequestInfo& requestInfo, const T& input) const = 0;

 protected:
  ~IRequestResolver() = default;
};

// A writer for every kind of body.
struct IZeltRequestResolver : IRequestResolver<LoginInfo>,
                              IRequestResolver<ISerializableObject>,
                              IRequestResolver<EventBatch> {
  using IRequestResolver<LoginInfo>::Resolve;
  using IRequestResolver<ISerializableObject>::Resolve;
  using IRequestResolver<EventBatch>::Resolve;
};

// Writes JSON.
struct ZeltRequestResolver final : IZeltRequestResolver {
  void Resolve(RequestInfo& requestInfo, const LoginInfo& input) const override;
  void Resolve(RequestInfo& requestInfo, const ISerializableObject& input) const override;
  void Resolve(RequestInfo& requestInfo, const EventBatch& input) const override;
};

}  // namespace mg
