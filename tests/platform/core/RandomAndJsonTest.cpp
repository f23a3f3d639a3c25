#include <gtest/gtest.h>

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
    ++directions[d > 0];
    const float narrow = Random::Range(2.0f, 2.0000002f);
    low |= narrow == 2.0f;
    high |= narrow == 2.0000002f;
  }
  EXPECT_EQ(seen, (std::set<int>{1, 2, 3, 4}));
  EXPECT_TRUE(low && high);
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
  EXPECT_EQ(v.AtPath("slots.length")->AsInt(), 1);
  EXPECT_EQ(v.AtPath("s")->AsString(), "é😀");
  EXPECT_TRUE(v.AtPath("n")->IsNull());
  EXPECT_FALSE(v.AtPath("slots.1").has_value());
  EXPECT_FALSE(v.AtPath("nothing.here").has_value());
  auto again = ParseJson(v.Dump(true));
  EXPECT_EQ(std::get<JsonValue>(again), v);
}

TEST(JsonValueTest, MalformedTextGivesAPositionedError) {
  struct Case {
    const char* text;
    const char* message;
    int line, column;
  } cases[] = {
      {"", "unexpected end", 1, 1},
      {"{\"a\": 1,}", "expected a member name", 1, 9},
      {"[1, 2", "unterminated array", 1, 6},
      {"{\n  \"a\": tru}", "invalid literal", 2, 8},
      {"\"\\ud800\"", "lone surrogate", 1, 8},
      {"\"a\nb\"", "control character", 1, 3},
      {"01", "unexpected text", 1, 2},
      {"1 2", "unexpected text", 1, 3},
      {"-", "invalid number", 1, 2},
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
