// The desktop's picture and video decoders on the creatives that the development server makes.
#include <atomic>
#include <chrono>
#include <thread>

#include "platform/desktop/libav_video_source.h"
#include "platform/desktop/sdl_picture_decoder.h"
#include "tests/support/base_test.h"
#include "tools/devserver/creatives.h"

namespace mg {
namespace {

using namespace std::chrono_literals;

class ThreadedCreativeMediaTest : public BaseTest {
 protected:
  std::string Video(const std::string& name, int width = 160, int height = 96, double seconds = 1) {
    return folder.Write(name, creatives::EncodeVideo(width, height, creatives::kSeaside, seconds, 10));
  }

  // Every frame, taken as soon as it is due.
  static std::vector<VideoFrame> PlayThrough(VideoStream& stream) {
    std::vector<VideoFrame> frames;
    const auto deadline = std::chrono::steady_clock::now() + 10s;
    while (!stream.HasEnded() && std::chrono::steady_clock::now() < deadline) {
      if (const auto next = stream.NextFrameSeconds()) {
        frames.push_back(*stream.TakeFrame(*next));
      } else {
        std::this_thread::sleep_for(1ms);
      }
    }
    return frames;
  }

  LibavVideoSource videos;
  SdlPictureDecoder pictures;
};

TEST_F(ThreadedCreativeMediaTest, AVideoGivesItsFramesInOrderOfTheirTimeStamps) {
  const auto stream = videos.Open(Video("clip.mp4"));
  ASSERT_NE(stream, nullptr);
  const std::vector<VideoFrame> frames = PlayThrough(*stream);
  ASSERT_EQ(frames.size(), 10u);
  for (size_t i = 0; i < frames.size(); ++i) {
    EXPECT_NEAR(frames[i].seconds, i * 0.1, 1e-6);
    EXPECT_EQ(frames[i].width, 160);
    EXPECT_EQ(frames[i].pixels.size(), 160u * 96 * 4);
  }
  EXPECT_NE(frames.front().pixels, frames.back().pixels);
  EXPECT_TRUE(stream->HasEnded());
}

TEST_F(ThreadedCreativeMediaTest, TakingLatePassesOverFramesAndALargeVideoIsShrunk) {
  const auto stream = videos.Open(Video("large.mp4", 1920, 1088, 0.5));
  ASSERT_NE(stream, nullptr);
  std::this_thread::sleep_for(50ms);
  std::optional<VideoFrame> frame;
  for (const auto deadline = std::chrono::steady_clock::now() + 10s;
       !frame && std::chrono::steady_clock::now() < deadline;) {
    frame = stream->TakeFrame(0.55);
  }
  ASSERT_TRUE(frame);
  EXPECT_LE(frame->seconds, 0.55);
  EXPECT_EQ(frame->width, VideoSource::kLargestSide);
  EXPECT_EQ(frame->height, 724);
}

TEST_F(ThreadedCreativeMediaTest, DestroyingAStreamStopsItsDecoder) {
  for (int round = 0; round < 5; ++round) {
    auto stream = videos.Open(Video("long.mp4", 160, 96, 3));
    ASSERT_NE(stream, nullptr);
    std::this_thread::sleep_for(std::chrono::milliseconds(round * 5));
    stream.reset();
  }
}

TEST_F(ThreadedCreativeMediaTest, DamagedMissingAndReferringFilesGiveNoStream) {
  AllowErrors();
  const std::string whole = creatives::EncodeVideo(160, 96, creatives::kSunrise, 1, 10);
  const std::string playlist = folder.Write("secret.mp4", whole);
  const std::pair<const char*, std::string> cases[] = {
      {"noise.mp4", std::string(5000, '\x17')},
      {"empty.mp4", ""},
      {"list.mp4", "#EXTM3U\n#EXT-X-TARGETDURATION:1\n#EXTINF:1,\n" + playlist + "\n#EXT-X-ENDLIST\n"},
      {"concat.mp4", "ffconcat version 1.0\nfile '" + playlist + "'\n"},
      {"picture.mp4", creatives::EncodePng(creatives::Draw(32, 32, creatives::kSunrise))},
  };
  for (const auto& [name, bytes] : cases) {
    SCOPED_TRACE(name);
    EXPECT_EQ(videos.Open(folder.Write(name, bytes)), nullptr);
  }
  EXPECT_EQ(videos.Open(folder.Path() + "/absent.mp4"), nullptr);

  // A file cut short plays what it has and ends.
  const auto stream = videos.Open(folder.Write("cut.mp4", whole.substr(0, whole.size() / 2)));
  if (stream) {
    const auto frames = PlayThrough(*stream);
    EXPECT_LT(frames.size(), 10u);
    EXPECT_TRUE(stream->HasEnded());
  }
}

TEST_F(ThreadedCreativeMediaTest, PicturesAreReadAsTheKindTheirNameSays) {
  const std::string png = creatives::EncodePng(creatives::Draw(48, 32, creatives::kSunrise));
  const auto decoded = pictures.Decode(folder.Write("a.png", png));
  ASSERT_TRUE(decoded);
  EXPECT_EQ(decoded->width, 48);
  EXPECT_EQ(decoded->height, 32);
  EXPECT_EQ(decoded->pixels.size(), 48u * 32 * 4);
  EXPECT_EQ(decoded->pixels[3], 255);

  AllowErrors();
  EXPECT_FALSE(pictures.Decode(folder.Write("b.jpg", png)));
  EXPECT_FALSE(pictures.Decode(folder.Write("c.png", png.substr(0, png.size() / 2))));
  EXPECT_FALSE(pictures.Decode(folder.Write("d.png", "")));
  EXPECT_FALSE(pictures.Decode(folder.Write("e.txt", png)));
  EXPECT_FALSE(pictures.Decode(folder.Path() + "/absent.png"));
}

}  // namespace
}  // namespace mg
