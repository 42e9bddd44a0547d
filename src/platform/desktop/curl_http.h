// HTTP through libcurl. One network thread, begun by the first request, carries every exchange; destroying
// the service abandons those still under way.
#pragma once

#include <memory>
#include <mutex>

#include "platform/http.h"

namespace mg {

class CurlHttp : public Http {
 public:
  CurlHttp();
  ~CurlHttp() override;

  void Send(HttpRequest request, std::function<void(HttpResponse)> done) override;
  HttpResponse SendAndWait(HttpRequest request, std::stop_token stop) override;
  void Pump() override;

 private:
  class Network;
  struct Answer;
  // The callback may hold objects of the game thread, so it never leaves this list.
  struct Waiting {
    std::shared_ptr<Answer> answer;
    std::function<void(HttpResponse)> done;
  };

  std::shared_ptr<Answer> Begin(HttpRequest request);

  std::vector<Waiting> waiting_;
  std::once_flag started_;
  std::unique_ptr<Network> network_;
};

}  // namespace mg
