/*
 * Encodes byte by byte, so a UTF-8 character becomes several escapes: "a b/é" gives
 * "a%20b%2F%C3%A9".
 */
#include "platform/web/UrlPathSegment.h"

namespace engine {

std::optional<std::string> UrlPathSegment(std::string_view text) {
  if (text.empty() || text == "." || text == "..") return std::nullopt;
  static constexpr char kHex[] = "0123456789ABCDEF";
  std::string out;
  out.reserve(text.size() * 3);
  // unsigned char keeps bytes from 0x80 up positive, so both kHex indexes stay within 0 to 15.
  for (const unsigned char c : text) {
    const bool plain = (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') ||
                       c == '-' || c == '.' || c == '_' || c == '~';
    if (plain) {
      out += char(c);
    } else {
      out += '%';
      out += kHex[c >> 4];
      out += kHex[c & 15];
    }
  }
  return out;
}

}  // namespace engine
