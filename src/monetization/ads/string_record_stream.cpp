/*
 * Wraps one string in fixed headers, a length and an end byte, and unwraps it again. Decoding eats
 * the bytes from the front, and each cut is checked against what is left, so a stream cut short
 * ends in an exception.
 */
#include "monetization/ads/string_record_stream.h"

#include <cstdint>
#include <stdexcept>

namespace mg::StringRecordStream {
namespace {

using namespace std::string_view_literals;

// Record 0 with root object 1, header -1 and version 1.0.
constexpr auto kStreamHeader = "\0\1\0\0\0\xff\xff\xff\xff\1\0\0\0\0\0\0\0"sv;
// Record 6 with object id 1.
constexpr auto kStringHeader = "\6\1\0\0\0"sv;
constexpr auto kEndRecord = "\x0b"sv;

// The length is written in groups of seven bits, the lowest first. The eighth bit of a byte says
// that another group follows.
constexpr int kGroupBits = 7;
constexpr int kMaxGroups = 5;
constexpr unsigned kMoreGroups = 1u << kGroupBits;

// Moves the caller's view past what it returns. The result points into the same memory and owns
// nothing.
std::string_view Take(std::string_view& bytes, uint64_t count) {
  if (count > bytes.size()) throw std::runtime_error("the record stream ends too early");
  const std::string_view taken = bytes.substr(0, count);
  bytes.remove_prefix(count);
  return taken;
}

void Expect(std::string_view& bytes, std::string_view expected, const char* complaint) {
  if (Take(bytes, expected.size()) != expected) throw std::runtime_error(complaint);
}

uint64_t TakeLength(std::string_view& bytes) {
  uint64_t length = 0;
  for (int group = 0; group < kMaxGroups; ++group) {
    // By way of unsigned char, since a negative char would widen to a huge number.
    const uint64_t byte = static_cast<unsigned char>(Take(bytes, 1).front());
    // The bytes 0xAC 0x02 give 44 + (2 << 7) = 300.
    length |= (byte % kMoreGroups) << (group * kGroupBits);
    if (byte < kMoreGroups) return length;
  }
  throw std::runtime_error("the record stream's length is malformed");
}

}  // namespace

std::string Encode(std::string_view text) {
  // Both headers are views that carry their length, so the zero bytes inside them are kept.
  std::string bytes = std::string(kStreamHeader).append(kStringHeader);
  size_t length = text.size();
  // The cast keeps the low eight bits: 300 gives 0xAC, and 300 >> 7 leaves 2 for the last byte.
  for (; length >= kMoreGroups; length >>= kGroupBits) bytes += static_cast<char>(length | kMoreGroups);
  bytes += static_cast<char>(length);
  return bytes.append(text).append(kEndRecord);
}

std::string Decode(std::string_view bytes) {
  Expect(bytes, kStreamHeader, "not a record stream");
  Expect(bytes, kStringHeader, "the record stream's root is not a string");
  const uint64_t length = TakeLength(bytes);
  const std::string_view text = Take(bytes, length);
  Expect(bytes, kEndRecord, "the record stream has no end record");
  return std::string(text);
}

}  // namespace mg::StringRecordStream
