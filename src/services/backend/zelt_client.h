// The connection to the backend. It logs in, holds the bearer token, keeps a clock that follows the server's,
// runs requests, and sends the analytics events in batches from background threads. ZeltCore is the game's.
#pragma once

#include <deque>
#include <functional>
#include <optional>
#include <string>

#include "engine/base/signal.h"
#include "engine/scene/component.h"
#include "services/backend/backend_session.h"
#include "services/backend/domain_helper.h"
#include "services/backend/request_info.h"
#include "services/backend/response_resolver.h"
#include "services/backend/sender_threads.h"

namespace mg {

class ZeltClient : public Component {
 public:
  // Given nothing when the reply is empty or cannot be read.
  template <class T>
  using OnReply = std::function<void(std::optional<T>)>;
  using OnError = std::function<void(const std::string& error)>;

  // Set before it wakes.
  std::string appId;
  int loginRetry = 3;  // logins in a row that may come to nothing; 0 or less is no limit
  bool logRuntime = false;
  Environment environment = Environment::Production;
  bool autoLogin = true;

  Signal<ZeltClient&> OnLoginSuccess;

  // The client that woke; null before.
  static ZeltClient* GetInstance() { return instance; }

  // ---- Login (zelt_client.cpp).
  // Starts a client that has no `autoLogin`.
  void Init(Environment chosen, const std::optional<std::string>& deviceId = std::nullopt);
  void Login();
  bool IsLoggedIn() const { return !session_.Token().empty(); }
  const std::string& UserId() const { return userId_; }
  const Constants& GetConstants() const { return constants_; }
  // The server's time in ticks of 100 ns. It moves in whole seconds, and counts from 0 until the first login.
  int64_t GetUTCTimeInTicks() const;

  bool IsAllowSendScore() const { return timeSendScore >= constants_.DelayTimeSendScore; }
  void ResetTimeSendScore() { timeSendScore = 0; }

  virtual LoginInfo GetLoginInfo(const std::string& id) const = 0;
  virtual const IZeltRequestResolver& GetRequestResolver() const = 0;
  virtual const IZeltResponseResolver& GetResponseResolver() const = 0;
  ResponseResolver GetResolver() const { return ResponseResolver(GetResponseResolver()); }
  RequestContentType GetRequestContentType() const { return requestContentType; }
  void SetRequestContentType(RequestContentType type) { requestContentType = type; }

  // ---- Requests (zelt_client_requests.cpp): routines to start on the client. Nothing happens when the host
  // is not set, or with `forceAuthen` while logged out. A 401 calls neither callback and logs in again.
  template <class T>
  Routine SendRequest(RequestInfo requestInfo, OnReply<T> success, OnError error, bool forceAuthen) {
    return Exchange(std::move(requestInfo), std::nullopt, Decoding(std::move(success)), std::move(error),
                    forceAuthen);
  }
  template <class T>
  Routine SendMultiPartFormData(std::vector<HttpFormPart> formData, RequestInfo requestInfo, bool forceAuthen,
                                OnReply<T> success, OnError error) {
    return Exchange(std::move(requestInfo), std::move(formData), Decoding(std::move(success)),
                    std::move(error), forceAuthen);
  }

  // These print only with `logRuntime`, from any thread, each at its own level.
  void Log(std::string_view message) const;
  void LogWarning(std::string_view message) const;
  void LogError(std::string_view message) const;
  void LogException(const std::exception& exception) const { LogError(exception.what()); }
  void LogRequestInfo(const RequestInfo& requestInfo, int responseCode) const;

  // ---- Events (zelt_client_events.cpp). The game calls ZeltAnalytics.
  void AddLogRequestToQueue(EventItem event);
  size_t QueuedEvents() const { return requestQueue.size(); }
  bool IsSendingEvents() const { return !senders_.IsIdle(); }

 protected:
  void Awake() override;
  // The senders use the derived client's body writer, so its destructor must call this.
  void StopSenders() { senders_.StopAll(); }

 private:
  using OnBody = std::function<void(const std::string& body)>;
  // What a sender thread needs of the things that only the game thread may look up.
  struct EventRoute {
    Http& http;
    const IZeltRequestResolver& writer;
    std::string url;
  };

  void Start() override;
  void FixedUpdate() override;
  void Update() override;
  void OnApplicationPause(bool paused) override;
  void OnApplicationQuit() override;

  void Init(LoginInfo info);
  bool CanLogin() const;
  void RefillLoginBudget();
  Routine SendLogin(OnError error);
  void ProcessLoginInfo(const std::optional<LoginResponse>& reply);
  Routine IETryRelogin();

  Routine Exchange(RequestInfo requestInfo, std::optional<std::vector<HttpFormPart>> form, OnBody success,
                   OnError error, bool forceAuthen);
  template <class T>
  OnBody Decoding(OnReply<T> success) {
    return [this, success = std::move(success)](const std::string& body) {
      if (success) success(ZeltSerializer::Deserialize<T>(body, GetResolver()));
    };
  }

  void SendQueue();
  void FlushQueue();
  EventBatch TakeBatch();
  void SendInBackground(std::vector<EventBatch> batches);
  void SendEventBatchBackgroundThread(const EventBatch& batch, const EventRoute& route, std::stop_token stop);
  void SendRequestAsync(const RequestInfo& requestInfo, Http& http, std::stop_token stop);

  static inline Ref<ZeltClient> instance;

  std::optional<LoginInfo> loginInfo;
  int retryCount = 0;
  RequestContentType requestContentType = RequestContentType::Json;
  int64_t utcTimeFromStartUp = 0;  // the server's time when the game started
  float timeSendScore = 0;
  std::deque<EventItem> requestQueue;  // the game thread's alone: a batch is handed over whole
  std::string userId_;
  Constants constants_;
  BackendSession session_;
  SenderThreads senders_;
};

}  // namespace mg
