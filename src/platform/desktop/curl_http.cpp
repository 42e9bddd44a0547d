/*
 * Carries HTTP requests from the asking thread to one network thread and brings the responses
 * back. Begin queues a request together with a shared Answer and wakes the thread, which drives
 * libcurl's multi handle and fills the Answer when the exchange ends. Send keeps its callback in a
 * list that Pump visits, so callbacks run on the thread that calls Pump, while SendAndWait blocks
 * on the Answer itself.
 */
#include "platform/desktop/curl_http.h"

#include <condition_variable>
#include <map>
#include <optional>
#include <thread>

#include "engine/base/log.h"
#include "platform/desktop/curl_transfer.h"

namespace mg {

// Where the network thread leaves a response for the thread that asked.
struct CurlHttp::Answer {
  void Give(HttpResponse given) {
    const std::lock_guard lock(mutex);
    response = std::move(given);
    arrived.notify_all();
  }
  std::optional<HttpResponse> Take() {
    const std::lock_guard lock(mutex);
    return std::exchange(response, std::nullopt);
  }
  HttpResponse Await(const std::stop_token& stop) {
    std::unique_lock lock(mutex);
    // The wait yields false only if a stop is requested while no response is there, so one that
    // has already arrived is still returned.
    if (!arrived.wait(lock, stop, [this] { return response.has_value(); })) return {.error = "Cancelled"};
    return std::move(*response);
  }

  std::mutex mutex;
  std::condition_variable_any arrived;
  std::optional<HttpResponse> response;
};

class CurlHttp::Network {
 public:
  ~Network() {
    // The stop must be requested before the wakeup, or the woken loop could see no stop and sleep
    // again.
    thread_.request_stop();
    curl_multi_wakeup(multi_.get());
  }

  void Add(HttpRequest request, std::shared_ptr<Answer> answer) {
    const std::lock_guard lock(mutex_);
    incoming_.emplace_back(std::move(request), std::move(answer));
    curl_multi_wakeup(multi_.get());
  }

 private:
  static constexpr int kIdleMilliseconds = 60'000;

  struct Exchange {
    std::unique_ptr<CurlTransfer> transfer;
    std::shared_ptr<Answer> answer;
  };

  void Run(const std::stop_token& stop) {
    while (!stop.stop_requested()) {
      BeginIncoming();
      int running = 0;
      curl_multi_perform(multi_.get(), &running);
      AnswerEnded();
      // A wakeup sent before the poll begins is remembered and ends it at once, so a request added
      // since BeginIncoming does not wait out the idle time.
      curl_multi_poll(multi_.get(), nullptr, 0, kIdleMilliseconds, nullptr);
    }
    // Each handle leaves the multi handle before its transfer is destroyed. The answers of these
    // exchanges stay empty.
    for (const auto& [handle, exchange] : exchanges_) curl_multi_remove_handle(multi_.get(), handle);
    exchanges_.clear();
  }

  auto TakeIncoming() {
    // The list is swapped out whole, so the lock is not held while transfers are set up.
    const std::lock_guard lock(mutex_);
    return std::exchange(incoming_, {});
  }

  void BeginIncoming() {
    for (auto& [request, answer] : TakeIncoming()) {
      auto transfer = std::make_unique<CurlTransfer>(std::move(request));
      CURL* const handle = transfer->Handle();
      if (const CURLMcode refusal = curl_multi_add_handle(multi_.get(), handle)) {
        answer->Give({.error = curl_multi_strerror(refusal)});
      } else {
        exchanges_[handle] = {std::move(transfer), std::move(answer)};
      }
    }
  }

  void AnswerEnded() {
    int left = 0;
    while (const CURLMsg* message = curl_multi_info_read(multi_.get(), &left)) {
      const auto ended = exchanges_.extract(message->easy_handle);
      const auto& [transfer, answer] = ended.mapped();
      // The message is read before the handle is removed, because removal invalidates it.
      answer->Give(transfer->Finish(message->data.result));
      curl_multi_remove_handle(multi_.get(), transfer->Handle());
    }
  }

  static CURLM* NewMulti() {
    [[maybe_unused]] static const CURLcode onceInProcess = curl_global_init(CURL_GLOBAL_DEFAULT);
    return curl_multi_init();
  }

  std::unique_ptr<CURLM, CURLMcode (*)(CURLM*)> multi_{NewMulti(), curl_multi_cleanup};
  std::mutex mutex_;
  std::vector<std::pair<HttpRequest, std::shared_ptr<Answer>>> incoming_;
  std::map<CURL*, Exchange> exchanges_;  // the network thread's alone
  // Declared last, so the thread starts once the members it uses exist and is joined before they
  // are destroyed.
  std::jthread thread_{[this](std::stop_token stop) { Run(stop); }};
};

CurlHttp::CurlHttp() = default;
CurlHttp::~CurlHttp() = default;

std::shared_ptr<CurlHttp::Answer> CurlHttp::Begin(HttpRequest request) {
  std::call_once(started_, [this] { network_ = std::make_unique<Network>(); });
  auto answer = std::make_shared<Answer>();
  network_->Add(std::move(request), answer);
  return answer;
}

void CurlHttp::Send(HttpRequest request, std::function<void(HttpResponse)> done) {
  waiting_.push_back({Begin(std::move(request)), std::move(done)});
}

HttpResponse CurlHttp::SendAndWait(HttpRequest request, std::stop_token stop) {
  return Begin(std::move(request))->Await(stop);
}

void CurlHttp::Pump() {
  // A callback may send again.
  for (Waiting& waiting : std::exchange(waiting_, {})) {
    std::optional<HttpResponse> response = waiting.answer->Take();
    if (!response) {
      // Still unanswered, so it waits for the next Pump.
      waiting_.push_back(std::move(waiting));
    } else if (waiting.done) {
      log::Guarded("an HTTP answer", [&] { waiting.done(std::move(*response)); });
    }
  }
}

}  // namespace mg
