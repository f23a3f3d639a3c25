#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace engine {

// Percent-encodes outside text (a player name) so that it is exactly one
// segment of a URL path: every byte but letters, digits and "-._~" becomes
// %XX. Refuses "", "." and "..", which would name no segment or step out of
// the path. Other input never changes what the URL asks for.
std::optional<std::string> UrlPathSegment(std::string_view text);

}  // namespace engine
