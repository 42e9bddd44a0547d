// The development server's ad campaigns: every file they name is served, and is a picture or a video that
// the desktop's decoders play.
#include <arpa/inet.h>
#include <httplib.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <sys/time.h>
#include <unistd.h>

#include <nlohmann/json.hpp>

#include "platform/desktop/libav_video_source.h"
#include "platform/desktop/sdl_picture_decoder.h"
#include "tests/support/base_test.h"
#include "tools/devserver/dev_server.h"

namespace mg {
namespace {

using ThreadedDevServerTest = BaseTest;

// The status line of the answer to a request sent as it stands, or "" when none comes within two seconds.
std::string StatusLineOf(int port, const std::string& request) {
  // A bare socket sends the request byte for byte; an HTTP client would add headers of its own,
  // and their absence is what is being tested.
  const int sock = socket(AF_INET, SOCK_STREAM, 0);
  sockaddr_in address{};
  address.sin_family = AF_INET;
  address.sin_port = htons(static_cast<uint16_t>(port));
  address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  // Without a limit, a server that waited for a body would hang the test. When the time is up recv
  // fails and the answer stays empty.
  const timeval patience{.tv_sec = 2, .tv_usec = 0};
  setsockopt(sock, SOL_SOCKET, SO_RCVTIMEO, &patience, sizeof patience);
  std::string answer;
  if (connect(sock, reinterpret_cast<const sockaddr*>(&address), sizeof address) == 0 &&
      send(sock, request.data(), request.size(), 0) == static_cast<ssize_t>(request.size())) {
    char buffer[256];
    // A single read is enough, as the status line comes first and is far shorter than the buffer.
    const ssize_t got = recv(sock, buffer, sizeof buffer, 0);
    if (got > 0) answer.assign(buffer, static_cast<size_t>(got));
  }
  close(sock);
  // If there is no line end, find answers npos and substr keeps all that was read.
  return answer.substr(0, answer.find("\r\n"));
}

// As the README shows them, with curl -X POST and no body, so with no length either.
TEST_F(ThreadedDevServerTest, ItsControlsTakeAPostWithNoBody) {
  DevServer server;
  server.Start();
  // The order matters: /dev/expire is posted after the forced 500 is set and must still get its
  // 200, so the forced answer does not apply to the controls.
  for (const char* path : {"/dev/answer?answer=500", "/dev/expire"}) {
    // The blank line ends the headers, and with no Content-Length the server has to take the
    // request as complete.
    EXPECT_EQ(StatusLineOf(server.Port(), fmt::format("POST {} HTTP/1.1\r\nHost: 127.0.0.1\r\n\r\n", path)),
              "HTTP/1.1 200 OK")
        << path;
  }
  httplib::Client client("127.0.0.1", server.Port());
  // An ordinary login shows that the first control took effect and did not merely answer 200.
  const auto login =
      client.Post("/api/auth/login", R"({"appId":"a","deviceId":"d","version":"1"})", "application/json");
  ASSERT_TRUE(login);
  EXPECT_EQ(login->status, 500) << "the answer was changed";
}

TEST_F(ThreadedDevServerTest, BothCampaignsNameFilesThatAreServedAndPlay) {
  DevServer server;
  server.Start();
  httplib::Client client("127.0.0.1", server.Port());
  // The house campaign is given out only with the token from this login; the same request without
  // it gets a 401 below.
  const auto login =
      client.Post("/api/auth/login", R"({"appId":"a","deviceId":"d","version":"1"})", "application/json");
  ASSERT_TRUE(login);
  const std::string token = nlohmann::json::parse(login->body).at("accessToken");

  EXPECT_EQ(client.Get("/api/camp/get")->status, 400) << "the game names itself";
  const auto list = client.Get("/api/camp/get?appId=a&os=2");
  EXPECT_EQ(client.Get("/api/ads")->status, 401);
  const auto house = client.Get("/api/ads", {{"Authorization", "Bearer " + token}});
  // A result is false when no response came at all, so this must hold before the bodies are read.
  ASSERT_TRUE(list && house);

  std::vector<std::pair<std::string, std::string>> files;  // address and name
  const nlohmann::json campaigns = nlohmann::json::parse(list->body),
                       campaign = nlohmann::json::parse(house->body);
  for (const auto& element : campaigns.at("result").at(0).at("arrImages")) {
    files.emplace_back(element.at("url"), element.at("name"));
  }
  for (const auto& ad : campaign.at("ads")) files.emplace_back(ad.at("url"), ad.at("name"));
  // Guards the loop below, which would pass without checking anything if the lists were empty.
  ASSERT_EQ(files.size(), 10u);

  SdlPictureDecoder pictures;
  LibavVideoSource videos;
  for (const auto& [url, name] : files) {
    SCOPED_TRACE(name);
    const std::string prefix = server.Address();
    ASSERT_TRUE(url.starts_with(prefix));
    // The client already knows the host and takes a path, so the server's address is cut off the
    // front of the URL.
    const auto file = client.Get(url.substr(prefix.size()));
    ASSERT_TRUE(file);
    ASSERT_EQ(file->status, 200);
    // Both decoders open files by path, so the body goes to disk first, under its own name.
    const std::string path = folder.Write(name, file->body);
    if (name.ends_with(".png")) {
      EXPECT_TRUE(pictures.Decode(path));
    } else {
      const auto stream = videos.Open(path);
      ASSERT_NE(stream, nullptr);
      std::optional<VideoFrame> frame;
      // The first frame may not be ready right after opening. Up to 2000 tries with a millisecond
      // between them give it about two seconds, and a video that never yields one fails instead of
      // hanging.
      for (int tries = 0; !frame && tries < 2000; ++tries) {
        frame = stream->TakeFrame(0);
        if (!frame) std::this_thread::sleep_for(std::chrono::milliseconds(1));
      }
      EXPECT_TRUE(frame);
    }
  }
  // Shows that the server does tell a missing file apart, which gives the 200s above their
  // meaning.
  EXPECT_EQ(client.Get("/creatives/absent.png")->status, 404);
}

}  // namespace
}  // namespace mg
