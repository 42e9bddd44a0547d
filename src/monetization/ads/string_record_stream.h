// The container of the ad files: one string in the binary record format MS-NRBF.
#pragma once

#include <string>
#include <string_view>

namespace mg::StringRecordStream {

std::string Encode(std::string_view text);
// Ignores what follows the end record. Throws std::runtime_error when the bytes are not such a stream.
std::string Decode(std::string_view bytes);

}  // namespace mg::StringRecordStream
