#pragma once

#include <cstdint>
#include <string>

namespace engine {

// Appends one code point (at most U+10FFFF, not a surrogate) as UTF-8.
void AppendUtf8(std::string& out, std::uint32_t code_point);

// The valid UTF-8 sequence at s: sets code_point and returns its length in
// bytes (1 to 4). Returns 0 for anything else (a stray or cut-short sequence,
// an overlong form, a surrogate, a value above U+10FFFF). s < end.
int DecodeUtf8(const unsigned char* s, const unsigned char* end, std::uint32_t& code_point);

inline constexpr std::uint32_t kReplacementCharacter = 0xFFFD;

}  // namespace engine
