#include "platform/desktop/picture_header.h"

#include <algorithm>
#include <array>
#include <cstring>

namespace mg::picture_header {
namespace {

// Bytes in a header's fields, least or most significant first.
int64_t Little(const uint8_t* bytes, int count) {
  int64_t value = 0;
  for (int at = count - 1; at >= 0; --at) value = (value << 8) | bytes[at];
  return value;
}

int64_t Big(const uint8_t* bytes, int count) {
  int64_t value = 0;
  for (int at = 0; at < count; ++at) value = (value << 8) | bytes[at];
  return value;
}

bool Read(SDL_RWops* file, uint8_t* into, size_t count) { return SDL_RWread(file, into, 1, count) == count; }

bool Skip(SDL_RWops* file, int64_t count) { return SDL_RWseek(file, count, RW_SEEK_CUR) >= 0; }

std::optional<uint8_t> Byte(SDL_RWops* file) {
  uint8_t byte = 0;
  if (!Read(file, &byte, 1)) return std::nullopt;
  return byte;
}

bool Starts(const uint8_t* bytes, const char* text) {
  return std::memcmp(bytes, text, std::strlen(text)) == 0;
}

// The markers that begin a frame, and with it the picture's size: all from C0 to CF but the tables (C4, CC)
// and the one kept for extensions (C8).
bool IsFrameMarker(uint8_t marker) {
  return marker >= 0xc0 && marker <= 0xcf && marker != 0xc4 && marker != 0xc8 && marker != 0xcc;
}

// Markers that stand alone, with no length after them.
bool IsStandalone(uint8_t marker) {
  return marker == 0x01 || marker == 0xd8 || (marker >= 0xd0 && marker <= 0xd7);
}

}  // namespace

std::optional<Size> Png(SDL_RWops* file) {
  constexpr std::array<uint8_t, 8> kSignature{0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};
  // The signature, then the first chunk's length and type, then its width and height.
  std::array<uint8_t, 24> header{};
  if (!Read(file, header.data(), header.size()) ||
      !std::equal(kSignature.begin(), kSignature.end(), header.begin()) || !Starts(&header[12], "IHDR")) {
    return std::nullopt;
  }
  return Size{Big(&header[16], 4), Big(&header[20], 4)};
}

std::optional<Size> Jpeg(SDL_RWops* file) {
  constexpr int kMostSegments = 4096;
  constexpr uint8_t kEnd = 0xd9, kScan = 0xda, kLead = 0xff;
  std::array<uint8_t, 2> start{};
  if (!Read(file, start.data(), start.size()) || start[0] != kLead || start[1] != 0xd8) return std::nullopt;
  for (int segment = 0; segment < kMostSegments; ++segment) {
    std::optional<uint8_t> marker = Byte(file);
    if (marker != kLead) return std::nullopt;
    while (marker == kLead) marker = Byte(file);
    if (!marker || *marker == kEnd || *marker == kScan) return std::nullopt;
    if (IsStandalone(*marker)) continue;
    std::array<uint8_t, 2> length{};
    if (!Read(file, length.data(), length.size()) || Big(length.data(), 2) < 2) return std::nullopt;
    if (IsFrameMarker(*marker)) {
      // The sample precision, then the height and the width.
      std::array<uint8_t, 5> frame{};
      if (!Read(file, frame.data(), frame.size())) return std::nullopt;
      return Size{Big(&frame[3], 2), Big(&frame[1], 2)};
    }
    if (!Skip(file, Big(length.data(), 2) - 2)) return std::nullopt;
  }
  return std::nullopt;
}

std::optional<Size> Webp(SDL_RWops* file) {
  constexpr size_t kChunk = 20;  // where the first chunk's data begins
  constexpr uint8_t kLosslessSignature = 0x2f;
  constexpr int64_t kFourteenBits = 0x3fff;
  std::array<uint8_t, 30> header{};
  const size_t read = SDL_RWread(file, header.data(), 1, header.size());
  if (read < kChunk || !Starts(header.data(), "RIFF") || !Starts(&header[8], "WEBP")) return std::nullopt;
  const uint8_t* data = &header[kChunk];
  const size_t length = read - kChunk;
  // A lossy picture: a frame tag, a start code, then width and height of fourteen bits each.
  if (Starts(&header[12], "VP8 ") && length >= 10 && data[3] == 0x9d && data[4] == 0x01 && data[5] == 0x2a)
    return Size{Little(&data[6], 2) & kFourteenBits, Little(&data[8], 2) & kFourteenBits};
  // A lossless one: a signature, then width and height less one in fourteen bits each.
  if (Starts(&header[12], "VP8L") && length >= 5 && data[0] == kLosslessSignature) {
    const int64_t bits = Little(&data[1], 4);
    return Size{(bits & kFourteenBits) + 1, ((bits >> 14) & kFourteenBits) + 1};
  }
  // The extended form: flags, then the canvas's width and height less one in three bytes each.
  if (Starts(&header[12], "VP8X") && length >= 10)
    return Size{Little(&data[4], 3) + 1, Little(&data[7], 3) + 1};
  return std::nullopt;
}

}  // namespace mg::picture_header
