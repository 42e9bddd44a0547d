// The desktop's picture and video decoders on the creatives that the development server makes.
#include <atomic>
#include <chrono>
#include <thread>

#include <SDL_image.h>

#include "platform/desktop/libav_video_source.h"
#include "platform/desktop/sdl.h"
#include "platform/desktop/sdl_block_cap.h"
#include "platform/desktop/sdl_picture_decoder.h"
#include "tests/support/base_test.h"
#include "tools/devserver/creatives.h"

namespace mg {
namespace {

using namespace std::chrono_literals;

// Notes the largest block that SDL, and the picture decoders through it, takes meanwhile.
class LargestBlock {
 public:
  LargestBlock() {
    // The decoder's limit puts its functions in place at its first use, for good: they come first.
    {
      const SdlBlockCap putInPlace(0);
    }
    // The functions in place are noted before the wrappers go in, since a wrapper calls through
    // them from its first use. Freeing is passed straight on, as it takes no memory.
    SDL_GetMemoryFunctions(&before.malloc, &before.calloc, &before.realloc, &before.free);
    SDL_SetMemoryFunctions(Malloc, Calloc, Realloc, before.free);
  }
  LargestBlock(const LargestBlock&) = delete;
  LargestBlock& operator=(const LargestBlock&) = delete;
  // The wrappers hand out blocks of these same functions unchanged, so a block taken meanwhile can
  // still be freed afterwards.
  ~LargestBlock() { SDL_SetMemoryFunctions(before.malloc, before.calloc, before.realloc, before.free); }

  // Reads and clears in one step, so a block noted by another thread in between is not lost.
  static size_t TakeLargest() { return largest.exchange(0); }

 private:
  // SDL's hooks carry no pointer to an object, hence static functions and static state. One object
  // may live at a time: a second would note these wrappers as the functions to call, and they
  // would call themselves without end.
  static void* Malloc(size_t size) { return Note(size, before.malloc(size)); }
  static void* Calloc(size_t count, size_t size) { return Note(count * size, before.calloc(count, size)); }
  static void* Realloc(void* block, size_t size) { return Note(size, before.realloc(block, size)); }
  static void* Note(size_t size, void* taken) {
    // A request that was turned down took no memory and is not noted.
    if (!taken) return nullptr;
    // Raises the mark without a lock. If another thread gets in first, the failed exchange loads
    // its value into seen and the size is compared again: with 300 against a mark that has just
    // become 500, the loop ends and 500 stays.
    for (size_t seen = largest; size > seen && !largest.compare_exchange_weak(seen, size);) {
    }
    return taken;
  }

  // The functions that were in place, which do the work.
  static inline struct {
    SDL_malloc_func malloc;
    SDL_calloc_func calloc;
    SDL_realloc_func realloc;
    SDL_free_func free;
  } before{};
  static inline std::atomic<size_t> largest = 0;
};

// The CRC-32 that PNG chunks carry, taken bit by bit from the lowest.
uint32_t Crc32(std::string_view bytes) {
  uint32_t crc = 0xffffffff;
  for (const unsigned char byte : bytes) {
    crc ^= byte;
    // 0 - (crc & 1) is all ones for a set low bit and zero otherwise, so the polynomial is mixed
    // in without a branch.
    for (int bit = 0; bit < 8; ++bit) crc = (crc >> 1) ^ (0xedb88320 & (0 - (crc & 1)));
  }
  return ~crc;
}

// Overwrites count bytes that must already be there, highest first: 9000 is 0x2328, so two bytes
// become 0x23, 0x28.
void PutBig(std::string& bytes, size_t at, uint32_t value, int count) {
  for (int i = 0; i < count; ++i) bytes[at + i] = static_cast<char>(value >> (8 * (count - 1 - i)));
}

// The same with the lowest byte first: 9000 becomes 0x28, 0x23.
void PutLittle(std::string& bytes, size_t at, uint32_t value, int count) {
  for (int i = 0; i < count; ++i) bytes[at + i] = static_cast<char>(value >> (8 * i));
}

std::string Jpeg(int width, int height) {
  const creatives::Canvas canvas = creatives::Draw(width, height, creatives::kSunrise);
  // The surface borrows the canvas's pixels without a copy, so the canvas is declared first and
  // outlives it. The cast is there because SDL asks for a writable pointer.
  const OwnedSurface surface(SDL_CreateRGBSurfaceWithFormatFrom(
      const_cast<uint8_t*>(canvas.pixels.data()), width, height, 32, width * 4, SDL_PIXELFORMAT_RGBA32));
  // A memory stream cannot grow, so the room is made beforehand and cut to the written length
  // afterwards.
  std::string bytes(1 << 20, '\0');
  SDL_RWops* memory = SDL_RWFromMem(bytes.data(), static_cast<int>(bytes.size()));
  // The 0 leaves the stream open after saving, as its position is still needed to tell the length.
  if (IMG_SaveJPG_RW(surface.get(), memory, 0, 90) != 0) throw std::runtime_error(SDL_GetError());
  bytes.resize(SDL_RWtell(memory));
  SDL_RWclose(memory);
  return bytes;
}

class ThreadedCreativeMediaTest : public BaseTest {
 protected:
  std::string Video(const std::string& name, int width = 160, int height = 96, double seconds = 1) {
    return folder.Write(name, creatives::EncodeVideo(width, height, creatives::kSeaside, seconds, 10));
  }

  // Every frame, taken as soon as it is due.
  static std::vector<VideoFrame> PlayThrough(VideoStream& stream) {
    // Taking each frame at its own time stamp means that none is passed over, however fast the
    // decoder runs. The deadline keeps a stream that never ends from hanging the test.
    std::vector<VideoFrame> frames;
    const auto deadline = std::chrono::steady_clock::now() + 10s;
    while (!stream.HasEnded() && std::chrono::steady_clock::now() < deadline) {
      if (const auto next = stream.NextFrameSeconds()) {
        frames.push_back(*stream.TakeFrame(*next));
      } else {
        // No frame is decoded yet, so the decoder gets a millisecond of real time.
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
    // Ten frames a second stand a tenth apart, from 0 to 0.9, and each pixel takes four bytes.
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
    // Half a second at ten frames a second ends with the frame at 0.4, so at 0.55 all five are due
    // and a single call may pass over several.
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
    // Waits of 0, 5, 10, 15 and 20 milliseconds catch the decoder of a three-second video at
    // different points of its work.
    std::this_thread::sleep_for(std::chrono::milliseconds(round * 5));
    stream.reset();
  }
}

TEST_F(ThreadedCreativeMediaTest, DamagedMissingAndReferringFilesGiveNoStream) {
  AllowErrors();
  const std::string whole = creatives::EncodeVideo(160, 96, creatives::kSunrise, 1, 10);
  // The playlists below name this playable file, so their refusal cannot be put down to a target
  // that would not open.
  const std::string playlist = folder.Write("secret.mp4", whole);
  const std::pair<const char*, std::string> cases[] = {
      {"noise.mp4", std::string(5000, '\x17')},
      {"empty.mp4", ""},
      {"list.mp4", "#EXTM3U\n#EXT-X-TARGETDURATION:1\n#EXTINF:1,\n" + playlist + "\n#EXT-X-ENDLIST\n"},
      {"concat.mp4", "ffconcat version 1.0\nfile '" + playlist + "'\n"},
      {"picture.mp4", creatives::EncodePng(creatives::Draw(32, 32, creatives::kSunrise))},
      // Larger than a 4K video.
      {"huge.mp4", creatives::EncodeVideo(4000, 2200, creatives::kSunrise, 0.1, 10)},
  };
  for (const auto& [name, bytes] : cases) {
    SCOPED_TRACE(name);
    EXPECT_EQ(videos.Open(folder.Write(name, bytes)), nullptr);
  }
  EXPECT_EQ(videos.Open(folder.Path() + "/absent.mp4"), nullptr);

  // A file cut short plays what it has and ends.
  const auto stream = videos.Open(folder.Write("cut.mp4", whole.substr(0, whole.size() / 2)));
  // Both outcomes are accepted, because an MP4 may keep its index at the end, where the cut
  // removes it. If it does open, it has to end by itself with fewer than the ten frames.
  if (stream) {
    const auto frames = PlayThrough(*stream);
    EXPECT_LT(frames.size(), 10u);
    EXPECT_TRUE(stream->HasEnded());
  }
}

// Each kind of picture as its encoder writes it, and the same with the header's size made 9000 by 9000.
TEST_F(ThreadedCreativeMediaTest, APictureTooLargeIsRefusedFromItsHeaderBeforeItIsDecoded) {
  // Fits the narrowest size field below, which has 14 bits and reaches 16383. Decoded at four
  // bytes a pixel it would take 324 million bytes, far beyond the limit of 1 MiB checked in the
  // loop.
  constexpr uint32_t kHuge = 9000;
  const auto fixture = [](const char* name) {
    return ReadFile(fmt::format("{}/{}", MARIGOLD_FIXTURES, name)).value();
  };
  struct Case {
    const char* name;
    std::string bytes;
    int width, height;
    std::function<void(std::string&)> enlarge;
  };
  const std::string jpeg = Jpeg(40, 24);
  // The marker of a baseline JPEG's frame header; the height follows five bytes after its start
  // and the width seven.
  const size_t frame = jpeg.find("\xff\xc0");
  ASSERT_NE(frame, std::string::npos);
  const Case cases[] = {
      {"a.png", creatives::EncodePng(creatives::Draw(48, 32, creatives::kSunrise)), 48, 32,
       [](std::string& bytes) {
         PutBig(bytes, 16, kHuge, 4);
         PutBig(bytes, 20, kHuge, 4);
         // The header's checksum covers its type and 13 bytes of data, 17 in all from offset 12.
         // It is renewed after both sides are written, or the picture could be refused for the
         // checksum instead of its size.
         PutBig(bytes, 29, Crc32(std::string_view(bytes).substr(12, 17)), 4);
       }},
      {"b.jpg", jpeg, 40, 24,
       [frame](std::string& bytes) {
         PutBig(bytes, frame + 5, kHuge, 2);
         PutBig(bytes, frame + 7, kHuge, 2);
       }},
      {"e.webp", fixture("pictures/lossy.webp"), 6, 4,
       [](std::string& bytes) {
         // A lossy WebP keeps each side in the low 14 bits of two bytes; 9000 leaves the two
         // scaling bits above them at zero.
         PutLittle(bytes, 26, kHuge, 2);
         PutLittle(bytes, 28, kHuge, 2);
       }},
      {"f.webp", fixture("pictures/lossless.webp"), 6, 4,
       [](std::string& bytes) { PutLittle(bytes, 21, (kHuge - 1) | (kHuge - 1) << 14, 4); }},
      {"g.webp", fixture("pictures/extended.webp"), 6, 4,
       [](std::string& bytes) {
         // An extended WebP stores each side less one in three bytes, so 8999 stands for 9000. The
         // lossless one above also stores them less one, packed into 14 bits each.
         PutLittle(bytes, 24, kHuge - 1, 3);
         PutLittle(bytes, 27, kHuge - 1, 3);
       }},
  };
  AllowErrors();
  std::vector<std::string> warnings;
  const log::Listener listener([&](log::Level level, std::string_view text) {
    if (level == log::Level::Warning) warnings.emplace_back(text);
  });
  const LargestBlock blocks;
  for (const Case& given : cases) {
    SCOPED_TRACE(given.name);
    // The untouched picture has to decode first, which shows that the enlarged copy fails for its
    // size alone.
    const auto decoded = pictures.Decode(folder.Write(given.name, given.bytes));
    ASSERT_TRUE(decoded);
    EXPECT_EQ(decoded->width, given.width);
    EXPECT_EQ(decoded->height, given.height);

    std::string huge = given.bytes;
    given.enlarge(huge);
    // Clears what the whole picture took, so the mark read below belongs to the enlarged one.
    LargestBlock::TakeLargest();
    warnings.clear();
    EXPECT_FALSE(pictures.Decode(folder.Write(fmt::format("huge_{}", given.name), huge)));
    EXPECT_LT(LargestBlock::TakeLargest(), size_t{1} << 20) << "no room is made for the pixels";
    EXPECT_THAT(warnings, testing::Contains(testing::HasSubstr("9000 by 9000")));
    // Cut off in its header.
    EXPECT_FALSE(pictures.Decode(folder.Write(fmt::format("cut_{}", given.name), given.bytes.substr(0, 20))));
  }

  // GIF is not read at all, not even a whole one; its decoder frees memory it never took on this one.
  EXPECT_FALSE(pictures.Decode(folder.Write("a.gif", fixture("pictures/dot.gif"))));
  // The fuzz input's first byte picks its kind.
  EXPECT_FALSE(
      pictures.Decode(folder.Write("b.gif", fixture("../fuzz/corpus/pictures/bad-free.gif").substr(1))));
}

TEST_F(ThreadedCreativeMediaTest, PicturesAreReadAsTheKindTheirNameSays) {
  const std::string png = creatives::EncodePng(creatives::Draw(48, 32, creatives::kSunrise));
  const auto decoded = pictures.Decode(folder.Write("a.png", png));
  ASSERT_TRUE(decoded);
  EXPECT_EQ(decoded->width, 48);
  EXPECT_EQ(decoded->height, 32);
  EXPECT_EQ(decoded->pixels.size(), 48u * 32 * 4);
  // The fourth byte of the first pixel is its alpha, here fully opaque.
  EXPECT_EQ(decoded->pixels[3], 255);

  AllowErrors();
  // A sound PNG under another kind's name is refused: the ending picks the decoder, not the
  // content.
  EXPECT_FALSE(pictures.Decode(folder.Write("b.jpg", png)));
  EXPECT_FALSE(pictures.Decode(folder.Write("c.png", png.substr(0, png.size() / 2))));
  EXPECT_FALSE(pictures.Decode(folder.Write("d.png", "")));
  EXPECT_FALSE(pictures.Decode(folder.Write("e.txt", png)));
  EXPECT_FALSE(pictures.Decode(folder.Path() + "/absent.png"));
}

}  // namespace
}  // namespace mg
