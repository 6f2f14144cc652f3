#pragma once

#include <string>
#include <string_view>

namespace brenvale::Url {

/// True for an http or https address with no control character in it.
bool isWeb(std::string_view url);
/// True for what may be handed to the system: a web address, or a mailto or market link. The system opens
/// local files and starts programs for other schemes.
bool isOpenable(std::string_view url);
bool isSecure(std::string_view url);

/// Every byte but letters, digits and "-._~" becomes %XX.
std::string percentEncode(std::string_view text);

}  // namespace brenvale::Url
