// The two ways from the game to its makers: its page in the store, and a mail.
#pragma once

#include <string>
#include <string_view>

namespace mg {

std::string StoreUrl();

// Opens a mail whose subject identifies the player and the device, its parts joined by `separator`.
void OpenSupportMail(std::string_view separator);

}  // namespace mg
