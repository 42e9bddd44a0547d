#include "monetization/cross_promo/creative_file.h"

#include <algorithm>
#include <array>
#include <cctype>

#include "engine/base/log.h"
#include "engine/host/host.h"
#include "platform/http.h"

namespace mg::creative {
namespace {

constexpr size_t kLongestName = 128;
constexpr std::array<std::string_view, 5> kPictureEndings{".png", ".jpg", ".jpeg", ".webp", ".gif"};
constexpr std::array<std::string_view, 5> kVideoEndings{".mp4", ".m4v", ".mov", ".webm", ".mkv"};

bool EndsWithAny(std::string_view name, std::span<const std::string_view> endings) {
  std::string lower(name);
  std::ranges::transform(lower, lower.begin(), [](unsigned char c) { return std::tolower(c); });
  return std::ranges::any_of(endings, [&](std::string_view ending) {
    return lower.size() > ending.size() && lower.ends_with(ending);
  });
}

bool StartsWithNoCase(std::string_view text, std::string_view start) {
  return text.size() >= start.size() &&
         std::ranges::equal(text.substr(0, start.size()), start,
                            [](unsigned char given, char wanted) { return std::tolower(given) == wanted; });
}

}  // namespace

bool IsPictureName(std::string_view name) { return IsSafeName(name) && EndsWithAny(name, kPictureEndings); }

bool IsVideoName(std::string_view name) { return IsSafeName(name) && EndsWithAny(name, kVideoEndings); }

bool IsSafeName(std::string_view name) {
  if (name.empty() || name.size() > kLongestName || name.front() == '.' || name.front() == '-') return false;
  const bool plain = std::ranges::all_of(name, [](unsigned char c) {
    return (c < 0x80 && std::isalnum(c)) || c == '.' || c == '_' || c == '-';
  });
  return plain && (EndsWithAny(name, kPictureEndings) || EndsWithAny(name, kVideoEndings));
}

bool IsDownloadAddress(std::string_view url) {
  for (const std::string_view scheme : {"http://", "https://"}) {
    if (StartsWithNoCase(url, scheme) && url.size() > scheme.size()) return true;
  }
  return false;
}

bool IsCached(std::string_view name) { return IsSafeName(name) && Host::Current().Data().Exists(name); }

std::string PathOf(std::string_view name) {
  return IsSafeName(name) ? Host::Current().Data().PathOf(name) : std::string();
}

Routine Download(std::string url, std::string name, std::function<void()> stored) {
  if (!IsSafeName(name)) {
    log::Warning("Refused to store an ad under the name \"{}\"", name);
    co_return;
  }
  if (!IsDownloadAddress(url)) {
    log::Warning("Refused to download {}: not a web address", name);
    co_return;
  }
  const Completion<HttpResponse> answer;
  Service<Http>().Send({.url = url}, answer.Callback());
  const HttpResponse response = co_await answer;
  if (!response.Ok()) {
    log::Warning("Cannot download {}: {}", name, response.error);
  } else if (response.body.empty()) {
    log::Warning("Cannot download {}: the server sent nothing", name);
  } else if (!Host::Current().Data().Write(name, response.body)) {
    log::Warning("Fail to cache ads: cannot write {}", name);
  } else if (stored) {
    stored();
  }
}

}  // namespace mg::creative
