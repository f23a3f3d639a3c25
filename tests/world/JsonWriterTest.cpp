/*
 * Holds the writer to its exact text for floats and strings, then reads that text back to show
 * that nothing is lost. Floats are checked against a table and against a slower reference over
 * many values, with the bits compared after a trip through ReadWorld. Strings are checked for pure
 * ASCII output and read back through a world list, except malformed UTF-8, whose bytes cannot be
 * recovered.
 */
#include "platform/core/JsonWriter.h"

#include <gtest/gtest.h>

#include <bit>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <limits>
#include <random>

#include "world/WorldFormat.h"

using namespace engine;

namespace {

struct FloatCase {
  float value;
  const char* text;
};

TEST(JsonWriterTest, FloatsUseSevenDigitsUnlessNineAreNeeded) {
  const float inf = std::numeric_limits<float>::infinity();
  // The digit count also decides when the exponent form starts. 1e7 is exact with seven digits,
  // and its exponent 7 is not below 7, so it becomes 1E+07; 12345678 needs the nine-digit form,
  // where 7 is below 9, and stays plain. At the small end 0.0001 is plain and 0.00001 is not.
  const FloatCase cases[] = {
      {0.5f, "0.5"},
      {3.0f, "3"},
      {-10.5f, "-10.5"},
      {0.1f, "0.1"},
      {0.0000015f, "1.5E-06"},
      {0.0001f, "0.0001"},
      {0.00001f, "1E-05"},
      {1e7f, "1E+07"},
      {9999999.0f, "9999999"},
      {123456792.0f, "123456792"},
      {16777216.0f, "16777216"},
      {12345678.0f, "12345678"},
      {1.0f / 3.0f, "0.333333343"},
      {99999.75f, "99999.75"},
      {100000.25f, "100000.25"},
      {std::nextafter(-1.0f, -2.0f), "-1.00000012"},
      {std::numeric_limits<float>::denorm_min(), "1.401298E-45"},
      {std::numeric_limits<float>::max(), "3.40282347E+38"},
      {0.0f, "0"},
      {-0.0f, "-0"},
      {std::numeric_limits<float>::quiet_NaN(), "null"},
      {inf, "null"},
      {-inf, "null"},
  };
  for (const FloatCase& c : cases) {
    EXPECT_EQ(JsonWriter::FloatText(c.value), c.text) << "value " << c.value;
  }
}

// The general rule written out the slow way, to hold the writer's short cut for
// grid positions to the same output.
std::string ReferenceFloatText(float value) {
  char buf[64];
  char* end = std::to_chars(buf, buf + sizeof buf, value, std::chars_format::general, 7).ptr;
  float back = 0;
  std::from_chars(buf, end, back);
  // Seven digits turn 1/3 into 0.3333333, which reads back as a different float, so nine are used;
  // nine always identify a float. The value must be finite, as NaN never equals itself.
  if (back != value)
    end = std::to_chars(buf, buf + sizeof buf, value, std::chars_format::general, 9).ptr;
  std::string text(buf, end);
  for (char& c : text) {
    if (c == 'e') c = 'E';
  }
  return text;
}

TEST(JsonWriterTest, FloatTextMatchesTheGeneralRuleAndReadsBackExactly) {
  std::vector<float> values;
  // Quarter steps from -100000 to 100000. The step of 7 shares no factor with 4, so all four
  // fractions occur.
  for (int q = -400000; q <= 400000; q += 7) values.push_back(static_cast<float>(q) / 4.0f);
  for (float edge : {99999.75f, 100000.0f, 100000.25f, 999999.5f, 1e6f, 9999999.0f, 1e7f, 1e7f + 1})
    values.push_back(edge), values.push_back(-edge);
  std::mt19937 random(12345);
  for (int i = 0; i < 200000; ++i) {
    // Random bit patterns reach tiny, huge and negative values alike. NaN and infinities are
    // dropped because they are written as null.
    const float f = std::bit_cast<float>(static_cast<std::uint32_t>(random()));
    if (std::isfinite(f)) values.push_back(f);
  }
  for (float value : values) {
    const std::string text = JsonWriter::FloatText(value);
    ASSERT_EQ(text, ReferenceFloatText(value)) << "bits " << std::bit_cast<std::uint32_t>(value);
    const auto read = ReadWorld("{\"player\":{\"camera_size\":" + text + "}}");
    ASSERT_TRUE(read.ok()) << text;
    // Bits are compared because == would accept 0 for -0.
    ASSERT_EQ(std::bit_cast<std::uint32_t>(read.record->player->camera_size),
              std::bit_cast<std::uint32_t>(value))
        << text;
  }
}

struct StringCase {
  const char* name;
  // A std::string, since one case contains a zero byte and needs an explicit length.
  std::string value;
  const char* text;
};

TEST(JsonWriterTest, StringsAreEscapedToPureAscii) {
  const StringCase cases[] = {
      {"plain", "New World 1", R"("New World 1")"},
      {"quote", "say \"hi\"", R"("say \"hi\"")"},
      {"backslash", "C:\\dir", R"("C:\\dir")"},
      {"less-than only", "<b>&'/", R"("\u003Cb>&'/")"},
      {"short escapes", "\b\t\n\f\r", R"("\b\t\n\f\r")"},
      {"other controls and DEL", std::string("\0\x01\x1f\x7f", 4), R"("\u0000\u0001\u001F\u007F")"},
      {"latin letters", "Caf\xC3\xA9 \xC3\x9F", R"("Caf\u00E9 \u00DF")"},
      {"cyrillic and euro", "\xD0\xB6\xE2\x82\xAC", R"("\u0436\u20AC")"},
      {"outside the basic plane", "\xF0\x9F\x98\x80", R"("\uD83D\uDE00")"},
  };
  for (const StringCase& c : cases) {
    JsonWriter writer;
    writer.String(c.value);
    EXPECT_EQ(writer.text(), c.text) << c.name;
    WorldJSONformList list;
    list.Worlds = std::vector<WorldJSONform>{WorldJSONform{c.value, {}, 0, {}, 0}};
    const auto read = ReadWorldList(WriteWorldList(list));
    ASSERT_TRUE(read.ok()) << c.name;
    EXPECT_EQ(read.record->Worlds->at(0).Name, c.value) << c.name;
  }
}

TEST(JsonWriterTest, MalformedUtf8IsWrittenAsReplacementCharacters) {
  // One replacement is written per bad byte, not per sequence: ED A0 80 gives three. The reader
  // refuses such bytes, but the writer has to produce valid text from whatever a string holds.
  const StringCase cases[] = {
      {"stray continuation", "a\x80z", R"("a\uFFFDz")"},
      {"truncated sequence", "\xE2\x82", R"("\uFFFD\uFFFD")"},
      {"overlong slash", "\xC0\xAF", R"("\uFFFD\uFFFD")"},
      {"encoded surrogate", "\xED\xA0\x80", R"("\uFFFD\uFFFD\uFFFD")"},
      {"beyond U+10FFFF", "\xF4\x90\x80\x80", R"("\uFFFD\uFFFD\uFFFD\uFFFD")"},
  };
  for (const StringCase& c : cases) {
    JsonWriter writer;
    writer.String(c.value);
    EXPECT_EQ(writer.text(), c.text) << c.name;
  }
}

}  // namespace
