/*
 * Holds the stamp arithmetic around the year 2000, the time texts, a repeating-key XOR and the
 * nonce functions. Both time texts split their input into parts and share one formatter. A raw
 * nonce is drawn from random bytes, and its hash is computed separately from whatever text the
 * caller passes.
 */
#include "core/helpers/utils.h"

#include <fmt/format.h>
#include <openssl/rand.h>
#include <openssl/sha.h>

#include <array>
#include <cmath>
#include <stdexcept>

namespace mg::Utils {
namespace {

constexpr std::string_view kNonceAlphabet =
    "0123456789ABCDEFGHIJKLMNOPQRSTUVXYZabcdefghijklmnopqrstuvwxyz-._";

DateTime Epoch() { return {2000, 1, 1}; }

std::string SpanText(int hours, int minutes, int seconds) {
  // The sign is written apart from the digits because it would otherwise use up the width: -5
  // gives "-05".
  const auto twoDigits = [](int part) { return fmt::format("{}{:02}", part < 0 ? "-" : "", std::abs(part)); };
  const std::string tail = twoDigits(minutes) + ":" + twoDigits(seconds);
  return hours == 0 ? tail : fmt::format("{}:{}", hours, tail);
}

}  // namespace

double ConvertToUnixTime(DateTime date) { return date - Epoch(); }

DateTime ConvertFromUnixTime(double stamp) {
  // NaN fails both comparisons, so the negation rejects it as well.
  if (!(stamp >= ConvertToUnixTime({1, 1, 1}) && stamp < ConvertToUnixTime({10000, 1, 1}))) {
    throw std::out_of_range(fmt::format("the time stamp {} lies outside the calendar", stamp));
  }
  return Epoch().AddSeconds(std::round(stamp * 1000) / 1000);
}

std::string FormatTime(int minutes) { return SpanText(minutes / 60, minutes % 60, 0); }

std::string FormatTimeSecond(int seconds) {
  return SpanText(seconds / kSecondsPerHour, seconds % kSecondsPerHour / kSecondsPerMinute,
                  seconds % kSecondsPerMinute);
}

// Applying the same key twice restores the input, since each character meets the same key
// character both times.
std::string XOROperator(std::string input, std::string_view key) {
  if (key.empty()) return input;
  size_t next = 0;
  for (char& character : input) {
    character ^= key[next];
    if (++next == key.size()) next = 0;
  }
  return input;
}

std::string GenerateRandomString(int length) {
  if (length <= 0) throw std::invalid_argument("Expected nonce to have positive length");
  std::string text;
  while (std::ssize(text) < length) {
    std::array<unsigned char, 16> bytes;
    if (RAND_bytes(bytes.data(), bytes.size()) != 1) throw std::runtime_error("no secure random source");
    for (const unsigned char byte : bytes) {
      // Bytes beyond the alphabet are dropped, not wrapped round, so every character stays equally
      // likely. The alphabet has 64 characters, so about a quarter of the bytes are kept.
      if (byte < kNonceAlphabet.size()) text += kNonceAlphabet[byte];
    }
  }
  // The last batch can overshoot the length.
  text.resize(length);
  return text;
}

std::string GenerateSHA256NonceFromRawNonce(std::string_view rawNonce) {
  std::array<unsigned char, SHA256_DIGEST_LENGTH> digest;
  SHA256(reinterpret_cast<const unsigned char*>(rawNonce.data()), rawNonce.size(), digest.data());
  // Two digits per byte keep leading zeros: 10 becomes "0a".
  return fmt::format("{:02x}", fmt::join(digest, ""));
}

}  // namespace mg::Utils
