/*
 * Checks the seeded random generator and the JSON document model. The random test draws many
 * numbers and looks at their limits, their balance and their replay from a seed. The JSON tests
 * pass texts to ParseJson, which gives either a value or an error with a position; values are then
 * looked up by path, compared and written back.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <set>

#include "platform/core/JsonValue.h"
#include "platform/core/Random.h"

using namespace engine;

TEST(RandomTest, RangesIncludeBothEndsAndReplayFromTheSeed) {
  Random::Seed(42);
  std::set<int> seen;
  bool low = false, high = false;
  int directions[2] = {0, 0};
  for (int i = 0; i < 20000; ++i) {
    const int n = Random::Range(1, 4);
    ASSERT_GE(n, 1);
    ASSERT_LE(n, 4);
    seen.insert(n);
    const float f = Random::Range(0.0f, 1.0f);
    ASSERT_GE(f, 0.0f);
    ASSERT_LE(f, 1.0f);
    const int d = Random::Direction();
    ASSERT_TRUE(d == -1 || d == 1);
    // Index 0 counts the -1 results and index 1 the +1 results.
    ++directions[d > 0];
    // The two limits are neighbouring floats with nothing between them, so each draw must be one
    // or the other, and both have to turn up.
    const float narrow = Random::Range(2.0f, 2.0000002f);
    low |= narrow == 2.0f;
    high |= narrow == 2.0000002f;
  }
  EXPECT_EQ(seen, (std::set<int>{1, 2, 3, 4}));
  EXPECT_TRUE(low && high);
  // With 20000 fair draws the difference has a standard deviation of about 141, so 600 leaves more
  // than four of them.
  EXPECT_NEAR(directions[0], directions[1], 600);
  EXPECT_EQ(Random::Range(5, 5), 5);

  Random::Seed(9);
  const int a = Random::Range(0, 1000000);
  Random::Seed(9);
  EXPECT_EQ(Random::Range(0, 1000000), a);
}

TEST(JsonValueTest, ParsesDocumentsAndPaths) {
  auto parsed = ParseJson(
      "\xEF\xBB\xBF {\"slots\": [{\"item\": \"Dirt\", \"amount\": 3}],"
      " \"s\": \"\\u00e9\\ud83d\\ude00\", \"n\": null}");
  ASSERT_TRUE(std::holds_alternative<JsonValue>(parsed));
  const JsonValue& v = std::get<JsonValue>(parsed);
  EXPECT_EQ(v.AtPath("slots.0.amount")->AsInt(), 3);
  // An array answers to "length" in a path as well as to its indexes.
  EXPECT_EQ(v.AtPath("slots.length")->AsInt(), 1);
  EXPECT_EQ(v.AtPath("s")->AsString(), "é😀");
  EXPECT_TRUE(v.AtPath("n")->IsNull());
  // A path that leads nowhere gives an empty result, not an error.
  EXPECT_FALSE(v.AtPath("slots.1").has_value());
  EXPECT_FALSE(v.AtPath("nothing.here").has_value());
  auto again = ParseJson(v.Dump(true));
  EXPECT_EQ(std::get<JsonValue>(again), v);
}

TEST(JsonValueTest, MalformedTextGivesAPositionedError) {
  struct Case {
    const char* text;
    const char* message;
    // Both count from 1. In {"a": 1,} the brace found in place of a member name is the ninth
    // character, so the column is 9.
    size_t line, column;
  } cases[] = {
      {"", "expected a value, found the end of the text", 1, 1},
      {"{\"a\": 1,}", "expected a member name", 1, 9},
      {"[1, 2", "expected ',' or ']'", 1, 6},
      {"{\n  \"a\": tru}", "expected true or false, found 't'", 2, 8},
      {"\"\\u12zz\"", "four hexadecimal digits", 1, 2},
      {"\"a\nb\"", "control character", 1, 3},
      {"01", "leading zero", 1, 1},
      {"1 2", "unexpected text after the end", 1, 3},
      {"-", "a digit must follow '-'", 1, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    auto parsed = ParseJson(c.text);
    ASSERT_TRUE(std::holds_alternative<JsonParseError>(parsed));
    const auto& e = std::get<JsonParseError>(parsed);
    EXPECT_NE(e.message.find(c.message), std::string::npos) << e.message;
    EXPECT_EQ(e.line, c.line);
    EXPECT_EQ(e.column, c.column);
  }
  // Deep nesting is refused, not a stack overflow.
  EXPECT_TRUE(std::holds_alternative<JsonParseError>(ParseJson(std::string(100000, '['))));
}

// The document model reads with the same tokenizer as the save files, so the
// same texts mean the same values; it keeps bytes that are not UTF-8 as they
// are, and writes strings back in UTF-8.
TEST(JsonValueTest, ValuesReadAndWriteBack) {
  struct Case {
    const char* text;
    JsonValue value;
    // Not always the text that was read: JSON has no infinity, so that becomes null, and
    // 12345678901234567 is written as the nearest double, which ends in 8.
    const char* dumped;
  } cases[] = {
      {"1e-400", JsonValue(0.0), "0"},  // too small: zero, not infinity
      {"-1e-400", JsonValue(-0.0), "0"},
      {"1e400", JsonValue(HUGE_VAL), "null"},
      {"2.5", JsonValue(2.5), "2.5"},
      {"12345678901234567", JsonValue(12345678901234567.0), "12345678901234568"},
      {"\"\\ud800x\"", JsonValue("\xEF\xBF\xBDx"), "\"\xEF\xBF\xBDx\""},
      {"\"<\\u00e9\\b\\u0001\\/\"", JsonValue("<\xC3\xA9\b\x01/"), "\"<\xC3\xA9\\b\\u0001/\""},
      {"\"\xFF\xC3\"", JsonValue("\xFF\xC3"), "\"\xFF\xC3\""},
      {"{\"a\":[true,null]}", JsonValue(JsonValue::Object{{"a", JsonValue::Array{true, nullptr}}}),
       "{\"a\":[true,null]}"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    auto parsed = ParseJson(c.text);
    ASSERT_TRUE(std::holds_alternative<JsonValue>(parsed))
        << std::get<JsonParseError>(parsed).ToString();
    const JsonValue& v = std::get<JsonValue>(parsed);
    EXPECT_EQ(v, c.value);
    // -0.0 equals 0.0, so the comparison above cannot tell them apart; the sign has to be checked
    // by itself.
    EXPECT_EQ(std::signbit(v.AsNumber()), std::signbit(c.value.AsNumber()));
    EXPECT_EQ(v.Dump(), c.dumped);
  }
}
