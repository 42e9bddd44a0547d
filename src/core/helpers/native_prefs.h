// Reads the operating system's shared preferences. It never fails: on a system without them, or after any
// error, the answer is the default.
#pragma once

#include <string>

namespace mg::NativePrefs {

std::string GetString(const std::string& key, const std::string& valueDefault);
int GetInt(const std::string& key, int valueDefault);

}  // namespace mg::NativePrefs
