// The development server's ad campaigns: every file they name is served, and is a picture or a video that
// the desktop's decoders play.
#include <httplib.h>
#include <nlohmann/json.hpp>

#include "platform/desktop/libav_video_source.h"
#include "platform/desktop/sdl_picture_decoder.h"
#include "tests/support/base_test.h"
#include "tools/devserver/dev_server.h"

namespace mg {
namespace {

using ThreadedDevServerTest = BaseTest;

TEST_F(ThreadedDevServerTest, BothCampaignsNameFilesThatAreServedAndPlay) {
  DevServer server;
  server.Start();
  httplib::Client client("127.0.0.1", server.Port());
  const auto login =
      client.Post("/api/auth/login", R"({"appId":"a","deviceId":"d","version":"1"})", "application/json");
  ASSERT_TRUE(login);
  const std::string token = nlohmann::json::parse(login->body).at("accessToken");

  EXPECT_EQ(client.Get("/api/camp/get")->status, 400) << "the game names itself";
  const auto list = client.Get("/api/camp/get?appId=a&os=2");
  EXPECT_EQ(client.Get("/api/ads")->status, 401);
  const auto house = client.Get("/api/ads", {{"Authorization", "Bearer " + token}});
  ASSERT_TRUE(list && house);

  std::vector<std::pair<std::string, std::string>> files;  // address and name
  const nlohmann::json campaigns = nlohmann::json::parse(list->body),
                       campaign = nlohmann::json::parse(house->body);
  for (const auto& element : campaigns.at("result").at(0).at("arrImages")) {
    files.emplace_back(element.at("url"), element.at("name"));
  }
  for (const auto& ad : campaign.at("ads")) files.emplace_back(ad.at("url"), ad.at("name"));
  ASSERT_EQ(files.size(), 10u);

  SdlPictureDecoder pictures;
  LibavVideoSource videos;
  for (const auto& [url, name] : files) {
    SCOPED_TRACE(name);
    const std::string prefix = server.Address();
    ASSERT_TRUE(url.starts_with(prefix));
    const auto file = client.Get(url.substr(prefix.size()));
    ASSERT_TRUE(file);
    ASSERT_EQ(file->status, 200);
    const std::string path = folder.Write(name, file->body);
    if (name.ends_with(".png")) {
      EXPECT_TRUE(pictures.Decode(path));
    } else {
      const auto stream = videos.Open(path);
      ASSERT_NE(stream, nullptr);
      std::optional<VideoFrame> frame;
      for (int tries = 0; !frame && tries < 2000; ++tries) {
        frame = stream->TakeFrame(0);
        if (!frame) std::this_thread::sleep_for(std::chrono::milliseconds(1));
      }
      EXPECT_TRUE(frame);
    }
  }
  EXPECT_EQ(client.Get("/creatives/absent.png")->status, 404);
}

}  // namespace
}  // namespace mg
