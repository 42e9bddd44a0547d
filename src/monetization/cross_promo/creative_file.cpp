/*
 * Decides which names and addresses from a server are accepted, and stores creative files in the
 * data folder. The lookups test the name first, so a refused name looks like a file that is not
 * there. A download goes to a temporary name and takes its final one by a rename, which keeps
 * half-written files out of the lookups.
 */
#include "monetization/cross_promo/creative_file.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <filesystem>

#include "engine/base/log.h"
#include "engine/host/host.h"
#include "engine/host/settings.h"
#include "platform/http.h"
#include "platform/url_opener.h"

namespace mg::creative {
namespace {

constexpr size_t kLongestName = 128;
// No GIF: its decoder frees memory that it never took when some damaged files are read.
constexpr std::array<std::string_view, 4> kPictureEndings{".png", ".jpg", ".jpeg", ".webp"};
constexpr std::array<std::string_view, 5> kVideoEndings{".mp4", ".m4v", ".mov", ".webm", ".mkv"};

// Compares a lower-case copy, so the endings must be listed in lower case. A name that is nothing
// but an ending, such as ".png", does not count.
bool EndsWithAny(std::string_view name, std::span<const std::string_view> endings) {
  std::string lower(name);
  std::ranges::transform(lower, lower.begin(), [](unsigned char c) { return std::tolower(c); });
  return std::ranges::any_of(endings, [&](std::string_view ending) {
    return lower.size() > ending.size() && lower.ends_with(ending);
  });
}

// Only `text` is lowered, so `start` must be given in lower case.
bool StartsWithNoCase(std::string_view text, std::string_view start) {
  return text.size() >= start.size() &&
         std::ranges::equal(text.substr(0, start.size()), start,
                            [](unsigned char given, char wanted) { return std::tolower(given) == wanted; });
}

// Each kind of file has a limit of its own: a picture is far smaller than a video.
size_t LargestFile(std::string_view name) {
  constexpr size_t kKilobyte = 1024;
  const char* const setting = IsVideoName(name) ? "downloads.videoKilobytes" : "downloads.pictureKilobytes";
  // A negative setting counts as 0 instead of wrapping round to a huge size. A setting of 2048
  // allows 2,097,152 bytes.
  return static_cast<size_t>(std::max(0, Settings::GetInt(setting))) * kKilobyte;
}

bool IsEmpty(const std::string& path) {
  std::error_code error;
  // On failure file_size returns the largest number and not 0, so the error is tested too: a
  // missing file counts as empty.
  return std::filesystem::file_size(path, error) == 0 || error;
}

std::error_code Replace(const std::string& from, const std::string& to) {
  std::error_code error;
  // Takes the place of a file already at `to`. With the error argument a failure is returned, not
  // thrown.
  std::filesystem::rename(from, to, error);
  return error;
}

}  // namespace

bool IsPictureName(std::string_view name) { return IsSafeName(name) && EndsWithAny(name, kPictureEndings); }

bool IsVideoName(std::string_view name) { return IsSafeName(name) && EndsWithAny(name, kVideoEndings); }

bool IsSafeName(std::string_view name) {
  if (name.empty() || name.size() > kLongestName || name.front() == '.' || name.front() == '-') return false;
  const bool plain = std::ranges::all_of(name, [](unsigned char c) {
    // The limit of 0x80 keeps out letters that a locale might add. Slashes, colons and spaces are
    // not in the set, so a name cannot contain a folder.
    return (c < 0x80 && std::isalnum(c)) || c == '.' || c == '_' || c == '-';
  });
  // Tests the endings directly, because IsPictureName and IsVideoName call this function and would
  // recurse without end.
  return plain && (EndsWithAny(name, kPictureEndings) || EndsWithAny(name, kVideoEndings));
}

bool IsDownloadAddress(std::string_view url) {
  for (const std::string_view scheme : {"http://", "https://"}) {
    if (StartsWithNoCase(url, scheme) && url.size() > scheme.size()) return true;
  }
  return false;
}

bool OpenTarget(std::string_view url) {
  constexpr std::array<std::string_view, 2> kStores{"market://", "itms-apps://"};
  if (IsDownloadAddress(url) ||
      std::ranges::any_of(kStores, [url](auto store) { return StartsWithNoCase(url, store); }))
    return OpenUrl(url);
  log::Warning("Refused to open an ad's address that is not a web or store page");
  return false;
}

bool IsCached(std::string_view name) { return IsSafeName(name) && Host::Current().Data().Exists(name); }

std::string PathOf(std::string_view name) {
  return IsSafeName(name) ? Host::Current().Data().PathOf(name) : std::string();
}

// The strings are taken by value because the routine outlives the call: it still uses `name` after
// the wait, when a caller's string may be gone.
Routine Download(std::string url, std::string name, std::function<void()> stored) {
  if (!IsSafeName(name)) {
    log::Warning("Refused to store an ad under the name \"{}\"", name);
    co_return;
  }
  if (!IsDownloadAddress(url)) {
    log::Warning("Refused to download {}: not a web address", name);
    co_return;
  }
  // The file arrives beside its place, under a name that no lookup takes for an ad and that no other
  // download of this run uses.
  static int arrivals = 0;
  DataFolder& folder = Host::Current().Data();
  // The first download of a run, for "a.png", arrives as "a.png.1.download". That ending is not on
  // the lists, so IsSafeName refuses it.
  const std::string arriving = fmt::format("{}.{}.download", name, ++arrivals);
  const Completion<HttpResponse> answer;
  Service<Http>().Send({.url = url,
                        .timeoutSeconds = Settings::GetNumber("downloads.seconds"),
                        .largestBody = LargestFile(name),
                        .bodyFile = folder.PathOf(arriving)},
                       answer.Callback());
  const HttpResponse response = co_await answer;
  if (!response.Ok()) {
    log::Warning("Cannot download {}: {}", name, response.error);
  } else if (IsEmpty(folder.PathOf(arriving))) {
    // An empty answer is dropped before the rename, so it cannot replace a file stored earlier.
    folder.Remove(arriving);
    log::Warning("Cannot download {}: the server sent nothing", name);
  } else if (const std::error_code error = Replace(folder.PathOf(arriving), folder.PathOf(name))) {
    folder.Remove(arriving);
    log::Warning("Fail to cache ads: cannot write {}: {}", name, error.message());
  } else if (stored) {
    // Called after the rename, so the callback already finds the file under its final name.
    stored();
  }
}

}  // namespace mg::creative
