// Requests to web servers. Nothing here blocks a frame: an answer arrives through a callback on the game
// thread, or to a worker thread that waits for it.
//
//   Completion<HttpResponse> answer;
//   Service<Http>().Send({.url = address}, answer.Callback());
//   const HttpResponse response = co_await answer;
#pragma once

#include <functional>
#include <stop_token>
#include <string>
#include <utility>
#include <vector>

#include "engine/host/host.h"

namespace mg {

struct HttpFormPart {
  std::string name;
  std::string data;
  std::string fileName;  // makes the part a file
};

struct HttpRequest {
  static constexpr char kJson[] = "application/json";
  // Far more than any reply of the game's servers.
  static constexpr size_t kLargestReply = size_t{1} << 20;

  std::string url;
  std::string method = "GET";
  std::vector<std::pair<std::string, std::string>> headers;
  std::string body;
  std::vector<HttpFormPart> form;  // sent in place of the body
  // For the whole exchange. With 0 it is given up only after a long silence.
  double timeoutSeconds = 0;
  // A silence this long gives the exchange up. With 0 it waits for as long as the line holds, which
  // keep-alive probes watch.
  long longestSilenceSeconds = 100;
  // A longer reply is given up as it arrives, and answered as a failure.
  size_t largestBody = kLargestReply;
  // When set, the reply's body goes to this file as it arrives, in place of `body`. The file is flushed to
  // the disk before the answer comes, and removed when the exchange fails.
  std::string bodyFile;

  static HttpRequest PostJson(std::string url, std::string json) {
    return {std::move(url), "POST", {{"Content-Type", kJson}}, std::move(json)};
  }
};

struct HttpResponse {
  static constexpr int kUnauthorized = 401;

  int status = 0;  // 0 when the exchange broke or never began
  std::string body;
  std::string error;  // why it is not Ok: the status line, or what went wrong on the way

  bool Ok() const { return status / 100 == 2; }
};

class Http : public IService {
 public:
  // `done` runs once, on the game thread, in a later frame; never, if the game quits first.
  virtual void Send(HttpRequest request, std::function<void(HttpResponse)> done) = 0;
  // From any thread. Gives up at once when `stop` is requested.
  virtual HttpResponse SendAndWait(HttpRequest request, std::stop_token stop = {}) = 0;
};

}  // namespace mg
