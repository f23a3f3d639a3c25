/*
 * Turns single JSON values into text appended to one output string. Numbers are formatted in a
 * stack buffer first, and floats and doubles that are not finite become null. Strings are copied
 * in runs of plain bytes picked by a lookup table, with escapes between the runs; the table
 * depends on whether the writer was made for ASCII or UTF-8 output.
 */
#include "platform/core/JsonWriter.h"

#include <array>
#include <charconv>
#include <cmath>
#include <cstdint>

#include "platform/core/Utf8.h"

namespace engine {

namespace {

constexpr char kHex[] = "0123456789ABCDEF";

// Bytes that go into a string as they are. ASCII form: space to tilde, except
// the quote, the backslash and '<'. UTF-8 form: also '<' and every byte above
// the tilde.
constexpr std::array<bool, 256> MakePlainTable(JsonWriter::Strings strings) {
  // Starts all false, so the control characters below 32 stay marked for escaping.
  std::array<bool, 256> table{};
  for (int c = 32; c <= 255; ++c) table[c] = c <= 126 || strings == JsonWriter::Strings::kUtf8;
  table['"'] = false;
  table['\\'] = false;
  // Must follow the loop, which has already marked '<' as plain in both forms.
  table['<'] = strings == JsonWriter::Strings::kUtf8;
  return table;
}
constexpr std::array<bool, 256> kPlainAscii = MakePlainTable(JsonWriter::Strings::kAscii);
constexpr std::array<bool, 256> kPlainUtf8 = MakePlainTable(JsonWriter::Strings::kUtf8);

// Takes one UTF-16 unit; bits above the low 16 would be lost, so larger code points must be split
// into surrogates first.
void AppendUnicodeEscape(std::string& out, std::uint32_t unit) {
  char escape[6] = {'\\',
                    'u',
                    kHex[(unit >> 12) & 0xF],
                    kHex[(unit >> 8) & 0xF],
                    kHex[(unit >> 4) & 0xF],
                    kHex[unit & 0xF]};
  out.append(escape, 6);
}

// Writes the float's text into buf and returns its end. Quarter values of
// moderate size (nearly every position in a world) have an exact decimal form
// of at most seven digits, which is what the general rule produces for them;
// they skip the round-trip check.
char* FormatFloat(char* buf, char* buf_end, float value) {
  const float magnitude = std::fabs(value);
  const float quarters = value * 4.0f;
  // Both limits keep to seven digits: 99999.75 has five plus two, 9999999 has seven. Multiplying
  // by 4 is exact in binary, so the test itself does not round.
  if ((magnitude < 1e5f && quarters == std::trunc(quarters)) ||
      (magnitude < 1e7f && value == std::trunc(value))) {
    char* p = buf;
    // signbit also catches negative zero, which comes out as "-0".
    if (std::signbit(value)) *p++ = '-';
    // Counts quarters: -12.75 gives 51, then 51 / 4 = 12 and 51 % 4 = 3, so "-12.75".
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
  // Nine significant digits are enough to restore any float. 16777216 needs them: with seven it
  // becomes 1.677722e+07, which reads back as 16777220.
  if (back != value) end = std::to_chars(buf, buf_end, value, std::chars_format::general, 9).ptr;
  for (char* p = buf; p != end; ++p) {
    if (*p == 'e') *p = 'E';
  }
  return end;
}

template <JsonWriter::Strings kForm>
void AppendString(std::string& out, std::string_view text) {
  constexpr const std::array<bool, 256>& plain =
      kForm == JsonWriter::Strings::kAscii ? kPlainAscii : kPlainUtf8;
  out.push_back('"');
  auto s = reinterpret_cast<const unsigned char*>(text.data());
  const auto end = s + text.size();
  while (s != end) {
    const auto run = s;
    while (s != end && plain[*s]) ++s;
    // The table stopped the run at a byte that needs an escape, or the text ended; plain text is
    // thus copied in one append.
    out.append(reinterpret_cast<const char*>(run), s - run);
    if (s == end) break;
    const unsigned char c = *s;
    if (c < 0x80) {
      ++s;
      switch (c) {
        case '"':
          out.append("\\\"", 2);
          break;
        case '\\':
          out.append("\\\\", 2);
          break;
        case '\b':
          out.append("\\b", 2);
          break;
        case '\t':
          out.append("\\t", 2);
          break;
        case '\n':
          out.append("\\n", 2);
          break;
        case '\f':
          out.append("\\f", 2);
          break;
        case '\r':
          out.append("\\r", 2);
          break;
        default:  // '<', other control characters and DEL
          AppendUnicodeEscape(out, c);
          break;
      }
      continue;
    }
    // Above DEL, in ASCII form: one escape per UTF-16 unit.
    std::uint32_t cp = kReplacementCharacter;
    const int length = DecodeUtf8(s, end, cp);
    // Steps at least one byte even when decoding fails, so malformed input cannot stall the loop.
    s += length > 0 ? length : 1;
    if (cp >= 0x10000) {
      // Splits into a surrogate pair: U+1F600 leaves 0xF600, whose top bits give D83D and low ten
      // bits DE00.
      const std::uint32_t v = cp - 0x10000;
      AppendUnicodeEscape(out, 0xD800 + (v >> 10));
      AppendUnicodeEscape(out, 0xDC00 + (v & 0x3FF));
    } else {
      AppendUnicodeEscape(out, cp);
    }
  }
  out.push_back('"');
}

}  // namespace

JsonWriter::JsonWriter(std::size_t reserve, Strings strings) : strings_(strings) {
  out_.reserve(reserve);
}

void JsonWriter::Int(int value) {
  char buf[16];
  const auto result = std::to_chars(buf, buf + sizeof buf, value);
  // to_chars writes no terminator, so the text ends at result.ptr. The longest int, -2147483648,
  // takes 11 of the 16 bytes.
  out_.append(buf, result.ptr);
}

void JsonWriter::Float(float value) {
  // JSON has no form for NaN or infinity. ReadFloat reads null as NaN, so an infinity does not
  // survive a round trip.
  if (!std::isfinite(value)) {
    Null();
    return;
  }
  char buf[48];
  out_.append(buf, FormatFloat(buf, buf + sizeof buf, value));
}

void JsonWriter::Number(double value) {
  if (!std::isfinite(value)) {
    Null();
    return;
  }
  char buf[32];
  // Whole values go through an integer to get plain digits: the shortest form of 100000 would be
  // "1e+05". Below 1e15 the cast is exact; negative zero loses its sign.
  if (value == std::floor(value) && std::fabs(value) < 1e15) {
    out_.append(buf, std::to_chars(buf, buf + sizeof buf, static_cast<std::int64_t>(value)).ptr);
    return;
  }
  // Without a precision, to_chars gives the shortest text that reads back as the same double.
  out_.append(buf, std::to_chars(buf, buf + sizeof buf, value).ptr);
}

void JsonWriter::String(std::string_view text) {
  if (strings_ == Strings::kAscii)
    AppendString<Strings::kAscii>(out_, text);
  else
    AppendString<Strings::kUtf8>(out_, text);
}

std::string JsonWriter::FloatText(float value) {
  JsonWriter writer;
  writer.Float(value);
  return writer.Take();
}

// The key is copied without escaping, so it must hold no quote, backslash or control character.
// The caller passes `first` for an object's first member to leave out the comma.
void JsonWriter::Key(std::string_view key, bool first) {
  if (!first) out_.push_back(',');
  out_.push_back('"');
  out_.append(key);
  out_.append("\":", 2);
}

}  // namespace engine
