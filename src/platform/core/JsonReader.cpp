/*
 * Reads JSON straight from a text buffer through one moving cursor, p_, without building a tree.
 * The typed Read calls check the byte at the cursor, consume one value and return it, while
 * SkipValue consumes a value nobody wants but still checks its syntax. Numbers pass through
 * ScanNumber for the grammar before conversion, and strings through DecodeString for escapes and
 * UTF-8. Errors are thrown as a JsonReadFailure holding a byte offset; the Prepend calls add the
 * path to it, and MakeError turns it into a line and column.
 */
#include "platform/core/JsonReader.h"

#include <array>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <initializer_list>
#include <limits>

#include "platform/core/Utf8.h"

namespace engine {

namespace {

// Bytes that stand for themselves inside a string on the fast path.
constexpr std::array<bool, 256> MakeStringTable() {
  std::array<bool, 256> table{};
  for (int c = 0x20; c < 0x80; ++c) table[c] = true;
  table['"'] = false;
  table['\\'] = false;
  return table;
}
// Index it with an unsigned char: plain char can be negative for bytes from 0x80 up. Those bytes,
// control characters, quotes and backslashes are false and leave the fast path.
constexpr std::array<bool, 256> kStringByte = MakeStringTable();

// Builds a message piece by piece (and keeps GCC's -Wrestrict false alarm on
// "literal" + std::string away).
std::string Join(std::initializer_list<std::string_view> parts) {
  std::string joined;
  for (std::string_view part : parts) joined.append(part);
  return joined;
}

bool IsDigit(char c) {
  return c >= '0' && c <= '9';
}

int HexValue(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

// Rough decimal exponent of a number token ("0.0012" -> -3, "12e5" -> 6),
// enough to tell a float that underflows from one that overflows.
long DecimalMagnitude(std::string_view token) {
  // Stops the counters from overflowing on absurdly long tokens or exponents; beyond this size
  // only the sign of the result matters to the callers.
  constexpr long kCap = 1000000;
  std::size_t i = token.starts_with('-') ? 1 : 0;
  long magnitude = 0;
  bool found = false;
  long integer_digits = 0;
  for (; i < token.size() && IsDigit(token[i]); ++i) {
    if ((integer_digits > 0 || token[i] != '0') && integer_digits < kCap) ++integer_digits;
  }
  if (integer_digits > 0) {
    // "12" has two integer digits, so its leading digit stands for 10^1.
    magnitude = integer_digits - 1;
    found = true;
  }
  if (i < token.size() && token[i] == '.') {
    long zeros = 0;
    for (++i; i < token.size() && IsDigit(token[i]); ++i) {
      // The first significant digit settles the magnitude; later digits are only stepped over to
      // reach the exponent.
      if (found) continue;
      if (token[i] != '0') {
        // In "0.0012" two zeros precede the 1, giving -3.
        magnitude = -(zeros + 1);
        found = true;
      } else if (zeros < kCap) {
        ++zeros;
      }
    }
  }
  if (i < token.size()) {  // exponent
    ++i;
    bool negative = false;
    if (i < token.size() && (token[i] == '+' || token[i] == '-')) negative = token[i++] == '-';
    long exponent = 0;
    for (; i < token.size(); ++i) {
      if (exponent < kCap) exponent = exponent * 10 + (token[i] - '0');
    }
    magnitude += negative ? -exponent : exponent;
  }
  return magnitude;
}

// ReadInt turns the two failures into different messages. WholeValue writes its result only with
// kFits.
enum class Whole { kFits, kFraction, kOutOfRange };

// The value of a number token with a fraction or an exponent, when it is a
// whole number in int range: decided on the decimal digits, so "2147483647.0"
// fits and "2147483647.0000001" is a fraction however doubles would round it.
Whole WholeValue(std::string_view token, int& out) {
  constexpr long kCap = 1000000;
  std::size_t i = 0;
  const bool negative = token.starts_with('-');
  if (negative) ++i;
  std::string digits;  // significant digits, without leading zeros
  long exponent = 0;   // value = digits * 10^exponent
  for (; i < token.size() && IsDigit(token[i]); ++i) {
    if (!digits.empty() || token[i] != '0') digits.push_back(token[i]);
  }
  if (i < token.size() && token[i] == '.') {
    for (++i; i < token.size() && IsDigit(token[i]); ++i) {
      if (!digits.empty() || token[i] != '0') digits.push_back(token[i]);
      // Each fraction digit scales by ten even if it is a leading zero that was not stored: "0.05"
      // becomes digits "5" with exponent -2.
      if (exponent > -kCap) --exponent;
    }
  }
  if (i < token.size()) {  // exponent
    ++i;
    bool negative_exponent = false;
    if (token[i] == '+' || token[i] == '-') negative_exponent = token[i++] == '-';
    long written = 0;
    for (; i < token.size(); ++i) {
      if (written < kCap) written = written * 10 + (token[i] - '0');
    }
    exponent += negative_exponent ? -written : written;
  }
  // Trailing zeros move into the exponent so that a negative exponent afterwards proves a real
  // fraction. "2.50e1" starts as "250" with exponent -1 and becomes "25" with exponent 0, a whole
  // 25; "2.5" stays at -1.
  while (!digits.empty() && digits.back() == '0') {
    digits.pop_back();
    ++exponent;
  }
  // No significant digits means zero, whatever the exponent says, as in "0.0" or "0e9".
  if (digits.empty()) {
    out = 0;
    return Whole::kFits;
  }
  if (exponent < 0) return Whole::kFraction;
  // Digits plus exponent is the length of the written-out number, and an int has at most ten
  // digits. "1e10" gives 1 + 10 = 11 and is refused here, which also bounds the loops below so
  // that magnitude cannot overflow 64 bits.
  if (static_cast<long>(digits.size()) + exponent > 10) return Whole::kOutOfRange;
  std::int64_t magnitude = 0;
  for (char digit : digits) magnitude = magnitude * 10 + (digit - '0');
  for (long k = 0; k < exponent; ++k) magnitude *= 10;
  // Negated in 64 bits, so "-2147483648.0" still fits although its magnitude exceeds the largest
  // int.
  const std::int64_t value = negative ? -magnitude : magnitude;
  if (value < std::numeric_limits<int>::min() || value > std::numeric_limits<int>::max())
    return Whole::kOutOfRange;
  out = static_cast<int>(value);
  return Whole::kFits;
}

// Names what stands at p for the "found ..." half of a message. Words such as true count only when
// complete, with the length tested before memcmp so nothing past end is read; otherwise "tru" is
// reported as 't'. Unprintable bytes are shown in hex: 0xC3 splits into 12 and 3 and gives "byte
// 0xC3".
std::string Describe(const char* p, const char* end) {
  if (p >= end) return "the end of the text";
  const unsigned char c = static_cast<unsigned char>(*p);
  switch (c) {
    case '"':
      return "a string";
    case '{':
      return "an object";
    case '[':
      return "an array";
    case 't':
    case 'f':
      if ((end - p >= 4 && std::memcmp(p, "true", 4) == 0) ||
          (end - p >= 5 && std::memcmp(p, "false", 5) == 0))
        return "a true/false value";
      break;
    case 'n':
      if (end - p >= 4 && std::memcmp(p, "null", 4) == 0) return "null";
      break;
    default:
      if (c == '-' || IsDigit(static_cast<char>(c))) return "a number";
      break;
  }
  if (c > 32 && c < 127) return std::string("'") + static_cast<char>(c) + "'";
  constexpr char kHex[] = "0123456789ABCDEF";
  return std::string("byte 0x") + kHex[c >> 4] + kHex[c & 0xF];
}

}  // namespace

std::string JsonParseError::ToString() const {
  std::string text = Join({"line ", std::to_string(line), ", column ", std::to_string(column)});
  if (!path.empty()) text += ", at " + path;
  text += ": ";
  text += message;
  return text;
}

// Paths grow from the inside out, so call this from the innermost level outwards. "item", then
// PrependIndex(2), then PrependKey("drops") gives "[2].item" and then "drops[2].item"; no dot goes
// before a bracket.
void JsonReadFailure::PrependKey(std::string_view key) {
  std::string joined(key);
  if (!path.empty() && path.front() != '[') joined.push_back('.');
  path = joined + path;
}

void JsonReadFailure::PrependIndex(std::size_t index) {
  std::string joined = Join({"[", std::to_string(index), "]"});
  if (!path.empty() && path.front() != '[') joined.push_back('.');
  path = joined + path;
}

// The reader keeps pointers into text, which must outlive it and any key view taken from it. A
// UTF-8 byte order mark is skipped by moving p_ alone, so offsets still count from the true start
// of the text.
JsonReader::JsonReader(std::string_view text, Options options)
    : begin_(text.data()),
      p_(text.data()),
      end_(text.data() + text.size()),
      key_start_(text.data()),
      options_(options) {
  if (text.size() >= 3 && std::memcmp(p_, "\xEF\xBB\xBF", 3) == 0) p_ += 3;
}

void JsonReader::SkipWhitespace() {
  while (p_ != end_ && (*p_ == ' ' || *p_ == '\n' || *p_ == '\r' || *p_ == '\t')) ++p_;
}

// Does not return. Callers rely on that and have no return or break after it, and the position
// passed in may lie before p_, such as the start of a bad number.
void JsonReader::FailAt(const char* at, std::string message) const {
  throw JsonReadFailure{static_cast<std::size_t>(at - begin_), std::move(message), {}};
}

void JsonReader::FailExpected(const char* what) const {
  Fail(Join({"expected ", what, ", found ", Describe(p_, end_)}));
}

// Lines are counted only once an error is reported, by rescanning from the start. Columns count
// bytes from 1: in "{\n  x" the x has offset 4, its line starts at 2, so the column is 3.
JsonParseError JsonReader::MakeError(const JsonReadFailure& failure) const {
  JsonParseError error;
  error.message = failure.message;
  error.path = failure.path;
  error.offset = failure.offset;
  const char* at = begin_ + failure.offset;
  const char* line_start = begin_;
  for (const char* p = begin_; p != at; ++p) {
    if (*p == '\n') {
      ++error.line;
      line_start = p + 1;
    }
  }
  error.column = static_cast<std::size_t>(at - line_start) + 1;
  return error;
}

void JsonReader::Expect(char c, const char* what) {
  if (Peek() != c) FailExpected(what);
  ++p_;
}

// The cursor moves only on success, so a caller can try null first and then read something else at
// the same place.
bool JsonReader::TryNull() {
  if (Peek() != 'n' || end_ - p_ < 4 || std::memcmp(p_, "null", 4) != 0) return false;
  p_ += 4;
  return true;
}

bool JsonReader::ReadBool() {
  const char c = Peek();
  if (c == 't' && end_ - p_ >= 4 && std::memcmp(p_, "true", 4) == 0) {
    p_ += 4;
    return true;
  }
  if (c == 'f' && end_ - p_ >= 5 && std::memcmp(p_, "false", 5) == 0) {
    p_ += 5;
    return false;
  }
  FailExpected("true or false");
}

// Enforces the JSON number grammar, which std::from_chars alone would not: it accepts "01" and
// "1.", for instance. Call it with the cursor on '-' or a digit. The returned token is a view into
// the text, and integral turns false once a '.' or an exponent appears.
std::string_view JsonReader::ScanNumber(bool& integral) {
  const char* start = p_;
  integral = true;
  if (p_ != end_ && *p_ == '-') ++p_;
  if (p_ == end_ || !IsDigit(*p_)) FailAt(start, "malformed number: a digit must follow '-'");
  // A leading 0 must stand alone before any '.' or exponent: "0.5" passes, "05" fails.
  if (*p_ == '0') {
    ++p_;
    if (p_ != end_ && IsDigit(*p_)) FailAt(start, "malformed number: leading zero");
  } else {
    while (p_ != end_ && IsDigit(*p_)) ++p_;
  }
  if (p_ != end_ && *p_ == '.') {
    integral = false;
    ++p_;
    if (p_ == end_ || !IsDigit(*p_)) FailAt(start, "malformed number: a digit must follow '.'");
    while (p_ != end_ && IsDigit(*p_)) ++p_;
  }
  if (p_ != end_ && (*p_ == 'e' || *p_ == 'E')) {
    integral = false;
    ++p_;
    if (p_ != end_ && (*p_ == '+' || *p_ == '-')) ++p_;
    if (p_ == end_ || !IsDigit(*p_)) FailAt(start, "malformed number: exponent without digits");
    while (p_ != end_ && IsDigit(*p_)) ++p_;
  }
  return std::string_view(start, static_cast<std::size_t>(p_ - start));
}

int JsonReader::ReadInt() {
  const char c = Peek();
  if (c != '-' && !IsDigit(c)) FailExpected("a whole number");
  const char* start = p_;
  bool integral = false;
  const std::string_view token = ScanNumber(integral);
  int value = 0;
  if (integral) {
    const auto result = std::from_chars(token.data(), token.data() + token.size(), value);
    // The grammar is already checked, so the only failure left is a value outside int.
    if (result.ec != std::errc()) FailAt(start, Join({"whole number out of range: ", token}));
    return value;
  }
  // A fraction or exponent is still accepted when the value is whole: "1.5e1" reads as 15.
  switch (WholeValue(token, value)) {
    case Whole::kFits:
      return value;
    case Whole::kFraction:
      FailAt(start, Join({"expected a whole number, found ", token}));
    case Whole::kOutOfRange:
      break;
  }
  FailAt(start, Join({"whole number out of range: ", token}));
}

// null reads as NaN here, while ReadInt and ReadDouble refuse it.
float JsonReader::ReadFloat() {
  const char c = Peek();
  if (c == 'n' && TryNull()) return std::numeric_limits<float>::quiet_NaN();
  if (c != '-' && !IsDigit(c)) FailExpected("a number");
  const char* start = p_;
  bool integral = false;
  const std::string_view token = ScanNumber(integral);
  float value = 0;
  const auto result = std::from_chars(token.data(), token.data() + token.size(), value);
  // from_chars reports overflow and underflow with the same code and leaves value untouched, so
  // the decimal magnitude tells them apart: "1e60" is an error, "1e-60" becomes zero with its sign
  // kept.
  if (result.ec == std::errc::result_out_of_range) {
    if (DecimalMagnitude(token) >= 0)
      FailAt(start, Join({"number too large for a 32-bit float: ", token}));
    value = token.front() == '-' ? -0.0f : 0.0f;
  } else if (result.ec != std::errc() || result.ptr != token.data() + token.size()) {
    FailAt(start, Join({"malformed number: ", token}));
  }
  return value;
}

double JsonReader::ReadDouble() {
  const char c = Peek();
  if (c != '-' && !IsDigit(c)) FailExpected("a number");
  const char* start = p_;
  bool integral = false;
  const std::string_view token = ScanNumber(integral);
  double value = 0;
  const auto result = std::from_chars(token.data(), token.data() + token.size(), value);
  // Unlike ReadFloat, overflow is no error here: "1e999" gives infinity, and a value too small
  // gives a signed zero.
  if (result.ec == std::errc::result_out_of_range) {
    const bool negative = token.front() == '-';
    if (DecimalMagnitude(token) >= 0)
      value = negative ? -HUGE_VAL : HUGE_VAL;
    else
      value = negative ? -0.0 : 0.0;
  } else if (result.ec != std::errc() || result.ptr != token.data() + token.size()) {
    FailAt(start, Join({"malformed number: ", token}));
  }
  return value;
}

void JsonReader::ReadString(std::string& out) {
  if (Peek() != '"') FailExpected("a string");
  ++p_;
  // DecodeString appends, so old contents must go first.
  out.clear();
  DecodeString(out);
}

// The returned view points either into the text or into buffer, so use it before buffer is written
// again.
std::string_view JsonReader::ReadKey(std::string& buffer) {
  // At the opening quote. Member names are nearly always plain ASCII: hand out
  // a view into the text then, and decode into `buffer` otherwise.
  const char* start = ++p_;
  while (p_ != end_ && kStringByte[static_cast<unsigned char>(*p_)]) ++p_;
  if (p_ != end_ && *p_ == '"') {
    ++p_;
    return std::string_view(start, static_cast<std::size_t>(p_ - 1 - start));
  }
  // The plain part already scanned is kept, and DecodeString carries on from the byte that stopped
  // the scan.
  buffer.assign(start, p_);
  DecodeString(buffer);
  return buffer;
}

void JsonReader::DecodeString(std::string& out) {
  // Inside a string, after the opening quote; stops after the closing quote.
  for (;;) {
    const char* run = p_;
    while (p_ != end_ && kStringByte[static_cast<unsigned char>(*p_)]) ++p_;
    // Plain bytes are appended as a run; the byte that ended the run is then handled on its own.
    // Each branch below consumes input, returns or throws, so the loop ends.
    out.append(run, p_);
    if (p_ == end_) Fail("unterminated string");
    const unsigned char c = static_cast<unsigned char>(*p_);
    if (c == '"') {
      ++p_;
      return;
    }
    if (c == '\\') {
      DecodeEscape(out);
    } else if (c < 0x20) {
      Fail("control character inside a string (it must be escaped)");
    } else {
      CopyUtf8(out);
    }
  }
}

void JsonReader::DecodeEscape(std::string& out) {
  // Kept so that errors point at the backslash after p_ has moved past it.
  const char* start = p_;
  if (end_ - p_ < 2) Fail("unterminated string");
  const char kind = p_[1];
  p_ += 2;
  switch (kind) {
    case '"':
      out.push_back('"');
      return;
    case '\\':
      out.push_back('\\');
      return;
    case '/':
      out.push_back('/');
      return;
    case 'b':
      out.push_back('\b');
      return;
    case 'f':
      out.push_back('\f');
      return;
    case 'n':
      out.push_back('\n');
      return;
    case 'r':
      out.push_back('\r');
      return;
    case 't':
      out.push_back('\t');
      return;
    case 'u':
      break;
    default:
      FailAt(start, Join({"invalid escape \\",
                          kind > 32 && kind < 127 ? std::string_view(&kind, 1) : "?"}));
  }
  // Reads four hex digits at p_ as one UTF-16 unit. The position passed in serves only for error
  // messages.
  auto read_unit = [&](const char* escape_start) -> std::uint32_t {
    if (end_ - p_ < 4) FailAt(escape_start, "truncated \\u escape");
    std::uint32_t unit = 0;
    for (int i = 0; i < 4; ++i) {
      const int digit = HexValue(p_[i]);
      if (digit < 0) FailAt(escape_start, "\\u escape needs four hexadecimal digits");
      unit = (unit << 4) | static_cast<std::uint32_t>(digit);
    }
    p_ += 4;
    return unit;
  };
  std::uint32_t cp = read_unit(start);
  if (cp >= 0xDC00 && cp <= 0xDFFF) {
    cp = kReplacementCharacter;  // a low surrogate with no high one before it
  } else if (cp >= 0xD800 && cp <= 0xDBFF) {
    // A high surrogate pairs with a low one right after it; alone, it stands
    // for U+FFFD and whatever follows is read on its own.
    const char* second = p_;
    // Zero lies outside the low surrogate range, so it also stands for "no second escape".
    std::uint32_t low = 0;
    if (end_ - p_ >= 2 && p_[0] == '\\' && p_[1] == 'u') {
      p_ += 2;
      low = read_unit(second);
    }
    if (low >= 0xDC00 && low <= 0xDFFF) {
      cp = 0x10000 + ((cp - 0xD800) << 10) + (low - 0xDC00);
    } else {
      p_ = second;
      cp = kReplacementCharacter;
    }
  }
  AppendUtf8(out, cp);
}

void JsonReader::CopyUtf8(std::string& out) {
  std::uint32_t cp = 0;
  // Decoding only validates and measures: the original bytes are copied and cp is not used. Length
  // 0 marks an invalid sequence; when those are kept, one byte is copied and decoding resumes at
  // the next, so the cursor still advances.
  int length = DecodeUtf8(reinterpret_cast<const unsigned char*>(p_),
                          reinterpret_cast<const unsigned char*>(end_), cp);
  if (length == 0) {
    if (!options_.keepInvalidUtf8) Fail("invalid UTF-8 in string");
    length = 1;
  }
  out.append(p_, static_cast<std::size_t>(length));
  p_ += length;
}

// Looks ahead for a string member and then puts the cursor back, so the same object can be read
// from its start afterwards. If the value is no object or holds no such string, the result is
// false and value and at stay untouched. Should key occur more than once as a string, the last one
// wins.
bool JsonReader::PeekStringMember(std::string_view key, std::string& value, std::size_t& at) {
  const char* const mark = p_;
  bool found = false;
  if (Peek() == '{') {
    ReadObject([&](std::string_view name) {
      if (name == key && Peek() == '"') {
        // Taken before ReadString moves the cursor, so at is the offset of the opening quote.
        at = offset();
        ReadString(value);
        found = true;
      } else {
        SkipValue();
      }
    });
  }
  p_ = mark;
  return found;
}

void JsonReader::SkipValue(int depth) {
  // Bounds the recursion, so deeply nested input ends in an error instead of exhausting the stack.
  if (depth >= kMaxDepth)
    Fail(Join({"nesting deeper than ", std::to_string(kMaxDepth), " levels"}));
  const char c = Peek();
  switch (c) {
    case '{':
      // Names inside go to skip_buffer_: the key of the member being skipped
      // stays valid.
      ReadMembers(skip_buffer_, [&](std::string_view) { SkipValue(depth + 1); });
      return;
    case '[':
      ReadArray([&](std::size_t) { SkipValue(depth + 1); });
      return;
    case '"':
      // DecodeString expects to start after the quote. Decoding into a scratch buffer means bad
      // escapes or invalid UTF-8 are still noticed in values that are thrown away.
      ++p_;
      skip_buffer_.clear();
      DecodeString(skip_buffer_);
      return;
    case 't':
    case 'f':
      ReadBool();
      return;
    case 'n':
      if (!TryNull()) FailExpected("a value");
      return;
    default:
      // Only the grammar is checked; a skipped number is never converted, so its size does not
      // matter.
      if (c == '-' || IsDigit(c)) {
        bool integral = false;
        ScanNumber(integral);
        return;
      }
      FailExpected("a value");
  }
}

// Call after the outermost value: trailing whitespace is accepted, but a second value or a stray
// bracket is an error.
void JsonReader::ExpectEnd() {
  SkipWhitespace();
  if (p_ != end_) Fail("unexpected text after the end of the JSON value");
}

}  // namespace engine
