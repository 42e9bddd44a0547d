// What the two ad networks share about the creative files they download: which names and addresses a
// server may give, the download that stores a file whole or not at all, and the opening of an ad's address.
#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "engine/scene/routine.h"

namespace mg::creative {

// A plain file name with a picture or a video ending. Names come from servers and from the caches, so
// anything that could lead out of the data folder or stand for one of the game's own files is refused.
bool IsSafeName(std::string_view name);
bool IsPictureName(std::string_view name);
bool IsVideoName(std::string_view name);
// Only web addresses are fetched.
bool IsDownloadAddress(std::string_view url);
// Opens where an ad leads, when that is a web or store page: a server's address may not start a mail or
// anything else.
bool OpenTarget(std::string_view url);

// A safe name whose file is in the data folder.
bool IsCached(std::string_view name);
// The full path of a safe name in the data folder; empty for any other.
std::string PathOf(std::string_view name);

// Fetches `url` and replaces the file `name` in the data folder with what came, whole. `stored` runs only
// when the file has been written. Failures are logged.
Routine Download(std::string url, std::string name, std::function<void()> stored);

}  // namespace mg::creative
