// A 64-bit digest of all that a record holds, to tell whether it has changed since an earlier look without
// writing it out: walking a record costs a small part of writing its JSON. It takes in every field that
// WriteJson writes, with the length of every text and list, so that two records with different JSON have the
// same digest only by a chance of about one in 2^64.
#pragma once

#include <algorithm>
#include <array>
#include <bit>
#include <cstdint>
#include <cstring>
#include <string_view>
#include <type_traits>

#include "engine/data/record.h"

namespace mg {

class Fingerprint {
 public:
  // Words go to the lanes in turn, so that the processor mixes several at once.
  void Add(uint64_t word) {
    uint64_t& lane = lanes_[words_++ % kLanes];
    lane = Mix(lane ^ word);
  }
  void Add(std::string_view text) {
    Add(uint64_t{text.size()});
    for (size_t at = 0; at < text.size(); at += sizeof(uint64_t)) {
      uint64_t word = 0;
      std::memcpy(&word, text.data() + at, std::min(sizeof word, text.size() - at));
      Add(word);
    }
  }
  uint64_t Value() const {
    uint64_t value = words_;
    for (const uint64_t lane : lanes_) value = Mix(value ^ lane);
    return value;
  }

 private:
  static constexpr size_t kLanes = 4;

  // A bijection without a difference that it passes on unmixed, so that a change of any one word always
  // changes the digest and no two changes cancel out but by chance.
  static uint64_t Mix(uint64_t x) {
    x = (x ^ (x >> 30)) * 0xbf58476d1ce4e5b9;
    x = (x ^ (x >> 27)) * 0x94d049bb133111eb;
    return x ^ (x >> 31);
  }

  std::array<uint64_t, kLanes> lanes_{0x9e3779b97f4a7c15, 0xc2b2ae3d27d4eb4f, 0x165667b19e3779f9,
                                      0x27d4eb2f165667c5};
  uint64_t words_ = 0;
};

template <class T>
void AddToFingerprint(Fingerprint& print, const T& value) {
  if constexpr (std::is_same_v<T, bool>) {
    print.Add(uint64_t{value});
  } else if constexpr (std::is_integral_v<T> || std::is_enum_v<T>) {
    print.Add(static_cast<uint64_t>(static_cast<int64_t>(value)));
  } else if constexpr (std::is_floating_point_v<T>) {
    print.Add(std::bit_cast<uint64_t>(static_cast<double>(value)));
  } else if constexpr (std::is_convertible_v<T, std::string_view>) {
    print.Add(std::string_view(value));
  } else if constexpr (record::Record<T>) {
    record::ForEachField(value,
                         [&print](std::string_view, const auto& field) { AddToFingerprint(print, field); });
  } else if constexpr (record::Nullable<T>) {
    print.Add(uint64_t{value ? 1u : 0u});
    if (value) AddToFingerprint(print, *value);
  } else if constexpr (record::Map<T>) {
    print.Add(uint64_t{value.size()});
    for (const auto& [key, element] : value) {
      print.Add(std::string_view(key));
      AddToFingerprint(print, element);
    }
  } else {
    print.Add(uint64_t{value.size()});
    for (const typename T::value_type& element : value) AddToFingerprint(print, element);
  }
}

template <class T>
uint64_t FingerprintOf(const T& value) {
  Fingerprint print;
  AddToFingerprint(print, value);
  return print.Value();
}

}  // namespace mg
