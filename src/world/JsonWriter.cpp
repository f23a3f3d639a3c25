#include "world/JsonWriter.h"

#include <array>
#include <charconv>
#include <cmath>
#include <cstdint>

namespace {

constexpr char kHex[] = "0123456789ABCDEF";

// Bytes that go into a string as they are: space to tilde, except the quote,
// the backslash and '<'.
constexpr std::array<bool, 256> MakePlainTable() {
  std::array<bool, 256> table{};
  for (int c = 32; c <= 126; ++c) table[c] = true;
  table['"'] = false;
  table['\\'] = false;
  table['<'] = false;
  return table;
}
constexpr std::array<bool, 256> kPlain = MakePlainTable();

void AppendUnicodeEscape(std::string& out, std::uint32_t unit) {
  char escape[6] = {'\\',
                    'u',
                    kHex[(unit >> 12) & 0xF],
                    kHex[(unit >> 8) & 0xF],
                    kHex[(unit >> 4) & 0xF],
                    kHex[unit & 0xF]};
  out.append(escape, 6);
}

// Decodes one UTF-8 sequence starting at s (s < end, *s >= 0x80). Returns the
// code point and advances s; a malformed sequence yields U+FFFD and skips one
// byte, so the writer always produces readable text.
std::uint32_t DecodeUtf8(const unsigned char*& s, const unsigned char* end) {
  const unsigned char lead = *s;
  int length = 0;
  std::uint32_t cp = 0;
  std::uint32_t min = 0;
  if (lead >= 0xC2 && lead <= 0xDF) {
    length = 2;
    cp = lead & 0x1F;
    min = 0x80;
  } else if (lead >= 0xE0 && lead <= 0xEF) {
    length = 3;
    cp = lead & 0x0F;
    min = 0x800;
  } else if (lead >= 0xF0 && lead <= 0xF4) {
    length = 4;
    cp = lead & 0x07;
    min = 0x10000;
  } else {
    ++s;
    return 0xFFFD;
  }
  if (end - s < length) {
    ++s;
    return 0xFFFD;
  }
  for (int i = 1; i < length; ++i) {
    const unsigned char next = s[i];
    if ((next & 0xC0) != 0x80) {
      ++s;
      return 0xFFFD;
    }
    cp = (cp << 6) | (next & 0x3F);
  }
  if (cp < min || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) {
    ++s;
    return 0xFFFD;
  }
  s += length;
  return cp;
}

// Writes the float's text into buf and returns its end. Quarter values of
// moderate size (nearly every position in a world) have an exact decimal form
// of at most seven digits, which is what the general rule produces for them;
// they skip the round-trip check.
char* FormatFloat(char* buf, char* buf_end, float value) {
  const float magnitude = std::fabs(value);
  const float quarters = value * 4.0f;
  if ((magnitude < 1e5f && quarters == std::trunc(quarters)) ||
      (magnitude < 1e7f && value == std::trunc(value))) {
    char* p = buf;
    if (std::signbit(value)) *p++ = '-';
    const auto n = static_cast<std::uint32_t>(std::fabs(quarters));
    p = std::to_chars(p, buf_end, n / 4).ptr;
    switch (n % 4) {
      case 1:
        *p++ = '.', *p++ = '2', *p++ = '5';
        break;
      case 2:
        *p++ = '.', *p++ = '5';
        break;
      case 3:
        *p++ = '.', *p++ = '7', *p++ = '5';
        break;
      default:
        break;
    }
    return p;
  }
  char* end = std::to_chars(buf, buf_end, value, std::chars_format::general, 7).ptr;
  float back = 0;
  std::from_chars(buf, end, back);
  if (back != value) end = std::to_chars(buf, buf_end, value, std::chars_format::general, 9).ptr;
  for (char* p = buf; p != end; ++p) {
    if (*p == 'e') *p = 'E';
  }
  return end;
}

}  // namespace

void JsonWriter::Int(int value) {
  char buf[16];
  const auto result = std::to_chars(buf, buf + sizeof buf, value);
  out_.append(buf, result.ptr);
}

void JsonWriter::Float(float value) {
  if (!std::isfinite(value)) {
    Null();
    return;
  }
  char buf[48];
  out_.append(buf, FormatFloat(buf, buf + sizeof buf, value));
}

std::string JsonWriter::FloatText(float value) {
  JsonWriter writer;
  writer.Float(value);
  return writer.Take();
}

void JsonWriter::String(std::string_view text) {
  out_.push_back('"');
  auto s = reinterpret_cast<const unsigned char*>(text.data());
  const auto end = s + text.size();
  while (s != end) {
    const auto run = s;
    while (s != end && kPlain[*s]) ++s;
    out_.append(reinterpret_cast<const char*>(run), s - run);
    if (s == end) break;
    const unsigned char c = *s;
    if (c < 0x80) {
      ++s;
      switch (c) {
        case '"':
          out_.append("\\\"", 2);
          break;
        case '\\':
          out_.append("\\\\", 2);
          break;
        case '\b':
          out_.append("\\b", 2);
          break;
        case '\t':
          out_.append("\\t", 2);
          break;
        case '\n':
          out_.append("\\n", 2);
          break;
        case '\f':
          out_.append("\\f", 2);
          break;
        case '\r':
          out_.append("\\r", 2);
          break;
        default:  // '<', other control characters and DEL
          AppendUnicodeEscape(out_, c);
          break;
      }
      continue;
    }
    const std::uint32_t cp = DecodeUtf8(s, end);
    if (cp >= 0x10000) {
      const std::uint32_t v = cp - 0x10000;
      AppendUnicodeEscape(out_, 0xD800 + (v >> 10));
      AppendUnicodeEscape(out_, 0xDC00 + (v & 0x3FF));
    } else {
      AppendUnicodeEscape(out_, cp);
    }
  }
  out_.push_back('"');
}

void JsonWriter::Key(std::string_view key, bool first) {
  if (!first) out_.push_back(',');
  out_.push_back('"');
  out_.append(key);
  out_.append("\":", 2);
}
