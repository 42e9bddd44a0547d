// marigold-devserver: the game's own servers on loopback, for trying the online features by hand.
//
//   marigold-devserver [--port 8640] [--answer 500 [--path /api/auth/login]]
//
// While it runs,
//   curl -X POST 'http://127.0.0.1:8640/dev/answer?answer=garbage&path=/api/giftcode/check'
// changes how it answers, and `curl -X POST http://127.0.0.1:8640/dev/expire` forgets its tokens. Set
// "campaignHost", "adsHost" and "apiHost" to its address to see both ad networks' campaigns in the game.
#include <unistd.h>

#include <csignal>
#include <cstdio>

#include "app/command_line.h"
#include "tools/devserver/dev_server.h"

namespace {

volatile std::sig_atomic_t stopRequested = 0;

}  // namespace

int main(int argc, char** argv) {
  CLI::App arguments("The game's own servers on loopback, for tests and for trying them.",
                     "marigold-devserver");
  int port = 8640;
  std::string answer = "normal", path;
  arguments.add_option("--port", port, "The port on 127.0.0.1; 0 picks a free one");
  arguments.add_option("--answer", answer, "How to answer: normal, 401, 500, garbage, nothing or hold")
      ->check([](const std::string& word) {
        return mg::ParseAnswer(word) ? "" : "expected normal, 401, 500, garbage, nothing or hold";
      });
  arguments.add_option("--path", path, "Answer so only on this path");

  return mg::RunProgram(arguments, argc, argv, [&] {
    mg::DevServer server;
    server.SetAnswer(*mg::ParseAnswer(answer), path);
    server.Start(port);
    std::printf("Listening on %s\n", server.Address().c_str());
    std::fflush(stdout);
    std::signal(SIGINT, [](int) { stopRequested = 1; });
    std::signal(SIGTERM, [](int) { stopRequested = 1; });
    while (!stopRequested) pause();
  });
}
