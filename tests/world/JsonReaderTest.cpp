/*
 * Runs the JSON reader over whole texts, through ReadJsonText for a single record, ReadWorld for
 * the current world format and ReadLegacyWorld for the old one. A result holds an optional record
 * and an optional error, and both are empty when the text is blank or a bare null, so ok() alone
 * does not promise a record. The tests go from accepted layouts and missing members, through the
 * number and escape rules, to refusals with their exact position, and end with damaged input.
 * Where a value has to survive a round trip, the record is written with JsonWriter and read again.
 */
#include "platform/core/JsonReader.h"

#include <gtest/gtest.h>

#include <climits>
#include <cmath>
#include <random>
#include <string>

#include "platform/core/JsonWriter.h"
#include "world/LegacyWorldFormat.h"
#include "world/WorldFormat.h"

using namespace engine;

namespace {

ReadResult<BlockJSON> ReadBlock(std::string_view text) {
  return ReadJsonText<BlockJSON>(text);
}

TEST(JsonReaderTest, AcceptsByteOrderMarkAndWhitespaceBetweenTokens) {
  const auto result =
      ReadBlock("\xEF\xBB\xBF \r\n{ \"name\" :\t\"Dirt\" ,\n\"x_pos\" : -1.5 , \"y_pos\":2 }\n ");
  ASSERT_TRUE(result.ok()) << result.error->ToString();
  // z_pos is not in the text, so the fourth value stays 0.
  EXPECT_EQ(*result.record, (BlockJSON{"Dirt", -1.5f, 2.0f, 0.0f}));
}

TEST(JsonReaderTest, UnknownAndDifferentlyCasedKeysAreIgnored) {
  // Keys match by exact case, so the 9 under "X_POS" must not reach x_pos. The "extra" value mixes
  // nested arrays and objects, an exponent, literals and an escaped quote: skipping it has to
  // parse it properly, or the \" would end the string early and the known members after it would
  // be lost.
  const auto result = ReadBlock(
      R"({"Name":"Stone","X_POS":9,"extra":{"deep":[1,-2.5e3,"\u00e9\"",true,false,null,{}]},)"
      R"("name":"Dirt","x_pos":1,"tail":[]})");
  ASSERT_TRUE(result.ok()) << result.error->ToString();
  EXPECT_EQ(*result.record, (BlockJSON{"Dirt", 1.0f, 0.0f, 0.0f}));
}

TEST(JsonReaderTest, AbsentKeysKeepZeroValuesAndNullFillsNullables) {
  const auto world = ReadWorld(R"({"player":{"skin_name":null},"settings":null,"blocks":[]})");
  ASSERT_TRUE(world.ok()) << world.error->ToString();
  EXPECT_EQ(world.record->player, PlayerJSON{});
  EXPECT_FALSE(world.record->player->skin_name.has_value());
  // A null member and an absent one, like mobs below, both leave the optional empty, while
  // "blocks":[] gives a present but empty vector.
  EXPECT_FALSE(world.record->settings.has_value());
  EXPECT_EQ(world.record->blocks, std::vector<BlockJSON>{});
  EXPECT_FALSE(world.record->mobs.has_value());
  // The null settings count as missing and the empty blocks do not. The vectors are compared in
  // order, so the order of the names is checked too.
  EXPECT_EQ(MissingWorldMembers(*world.record),
            (std::vector<std::string>{"settings", "chests", "furnaces", "slots", "droppedItems",
                                      "liquids", "mobs"}));

  const auto slot = ReadJsonText<SlotJSON>(R"({"itemName":"","amount":-3})");
  ASSERT_TRUE(slot.ok());
  EXPECT_EQ(slot.record->itemName, std::optional<std::string>(""));  // empty, not null
  EXPECT_EQ(slot.record->amount, -3);
}

TEST(JsonReaderTest, EmptyTextAndBareNullGiveNoRecordAndNoError) {
  // A byte order mark alone counts as empty text. Callers have to test record as well as ok()
  // before they use it.
  for (const char* text : {"", "   \n\t", "\xEF\xBB\xBF", "\xEF\xBB\xBF null ", "null"}) {
    const auto result = ReadWorld(text);
    EXPECT_TRUE(result.ok()) << '"' << text << '"';
    EXPECT_FALSE(result.record.has_value()) << '"' << text << '"';
  }
}

TEST(JsonReaderTest, LaterDuplicateMemberWins) {
  const auto result = ReadWorld(R"({"settings":{"quality_index":1},"settings":{"show_FPS":true},)"
                                R"("blocks":[{"name":"A"}],"blocks":[{"name":"B"},{"name":"C"}]})");
  ASSERT_TRUE(result.ok());
  // The second settings object replaces the first as a whole and is not merged into it:
  // quality_index is back at 0, not 1. The arrays behave alike, giving B and C rather than A, B
  // and C.
  EXPECT_EQ(result.record->settings->quality_index, 0);
  EXPECT_TRUE(result.record->settings->show_FPS);
  ASSERT_EQ(result.record->blocks->size(), 2u);
  EXPECT_EQ(result.record->blocks->at(0).name, "B");
}

TEST(JsonReaderTest, NumbersAndEscapesReadByTheJsonRules) {
  const auto result = ReadBlock(
      R"({"name":"\u0041\u00e9\uD83D\uDE00\/\b\f\n\r\t","x_pos":-2.5E+2,"y_pos":1e-50,"z_pos":null})");
  ASSERT_TRUE(result.ok()) << result.error->ToString();
  EXPECT_EQ(result.record->name, "A\xC3\xA9\xF0\x9F\x98\x80/\b\f\n\r\t");
  EXPECT_EQ(result.record->x_pos, -250.0f);
  EXPECT_EQ(result.record->y_pos, 0.0f);  // too small for a float: zero
  // A float that was not finite is written as null and reads back as NaN, so
  // such a file still loads.
  EXPECT_TRUE(std::isnan(result.record->z_pos));
}

// The format lets any JSON number fill an int member: what counts is that its
// value is whole and in range, not how it is written.
TEST(JsonReaderTest, IntMembersTakeEveryWholeNumberNotation) {
  struct Case {
    const char* number;
    int value;
  };
  // The exponent moves the decimal point before the value is judged: 150e-1 is 15, 21474836.47e2
  // is 2147483647, and 0.00000000001e11 is 1 because its eleven decimals are all shifted away. A
  // zero stays zero whatever its exponent, hence 0e-400.
  const Case whole[] = {
      {"1.0", 1},
      {"1e0", 1},
      {"1E+0", 1},
      {"150e-1", 15},
      {"100e-2", 1},
      {"1.000", 1},
      {"-0.0", 0},
      {"0e-400", 0},
      {"2147483647.0", INT_MAX},
      {"-2147483648e0", INT_MIN},
      {"21474836.47e2", INT_MAX},
      {"0.00000000001e11", 1},
  };
  for (const Case& c : whole) {
    const auto slot = ReadJsonText<SlotJSON>(std::string(R"({"amount":)") + c.number + "}");
    ASSERT_TRUE(slot.ok()) << c.number << ": " << slot.error->ToString();
    EXPECT_EQ(slot.record->amount, c.value) << c.number;
  }
  struct Refused {
    const char* number;
    const char* message;
  };
  // These fail if the number goes through a double first: 2147483647.0000001 would round to
  // 2147483647 and 1e-400 would become 0, and both would pass as whole. The last exponent is too
  // large for a 32-bit int, so the exponent itself must not overflow while it is read.
  const Refused refused[] = {
      {"1.5", "expected a whole number, found 1.5"},
      {"2147483647.0000001", "expected a whole number"},
      {"1e-400", "expected a whole number"},
      {"-0.5e0", "expected a whole number"},
      {"2147483648.0", "whole number out of range"},
      {"1e10", "whole number out of range"},
      {"-2147483649e0", "whole number out of range"},
      {"1e999999999999999", "whole number out of range"},
  };
  for (const Refused& c : refused) {
    const auto slot = ReadJsonText<SlotJSON>(std::string(R"({"amount":)") + c.number + "}");
    ASSERT_FALSE(slot.ok()) << c.number;
    EXPECT_NE(slot.error->message.find(c.message), std::string::npos)
        << c.number << ": " << slot.error->message;
    EXPECT_EQ(slot.error->path, "amount");
    // The prefix {"amount": takes ten characters, so the number starts at column 11; the error
    // points at its start, not at the digit that spoils it.
    EXPECT_EQ(slot.error->column, 11u) << c.number;
  }
}

// A surrogate escape without its partner is valid JSON text; it stands for
// U+FFFD, and the writer puts that back, so the text reads the same again.
TEST(JsonReaderTest, LoneSurrogateEscapesReadAsReplacementCharacters) {
  struct Case {
    const char* escaped;
    const char* utf8;
  };
  const Case cases[] = {
      {R"(\uD800)", "\xEF\xBF\xBD"},
      {R"(\uDC00x)", "\xEF\xBF\xBDx"},
      {R"(\uD800\u0041)",
       "\xEF\xBF\xBD"
       "A"},
      {R"(\uD800\uD83D\uDE00)", "\xEF\xBF\xBD\xF0\x9F\x98\x80"},
      {R"(\uDE00\uD83D)", "\xEF\xBF\xBD\xEF\xBF\xBD"},
      {R"(a\uDBFF\"b)", "a\xEF\xBF\xBD\"b"},
  };
  for (const Case& c : cases) {
    const auto slot = ReadJsonText<SlotJSON>(std::string(R"({"itemName":")") + c.escaped + R"("})");
    ASSERT_TRUE(slot.ok()) << c.escaped << ": " << slot.error->ToString();
    EXPECT_EQ(slot.record->itemName, c.utf8) << c.escaped;
    JsonWriter writer;
    WriteJson(writer, *slot.record);
    // Whole optional records are compared, so a second read that failed would show up as a
    // mismatch too.
    EXPECT_EQ(ReadJsonText<SlotJSON>(writer.text()).record, slot.record) << writer.text();
  }
  // Legacy worlds are read by the same rules.
  const auto legacy = ReadLegacyWorld(R"({"Playmode":1.0,"Coins":2.5e1,"SkinName":"\uD800"})");
  ASSERT_TRUE(legacy.ok()) << legacy.error->ToString();
  EXPECT_EQ(legacy.record->Playmode, 1);
  EXPECT_EQ(legacy.record->Coins, 25);
  EXPECT_EQ(legacy.record->SkinName, "\xEF\xBF\xBD");
}

TEST(JsonReaderTest, LegacyNullableFloatsTellNullFromZero) {
  const auto world = ReadLegacyWorld(
      R"({"Foods":null,"LiquidBlocks":[{"DependpositionX":0,"DependpositionY":-1.5},{}]})");
  // The second liquid block is an empty object: its fields must stay empty rather than become 0,
  // which is a real position in the first block.
  ASSERT_TRUE(world.ok()) << world.error->ToString();
  EXPECT_FALSE(world.record->Foods.has_value());
  EXPECT_EQ(world.record->LiquidBlocks->at(0).DependpositionX, 0.0f);
  EXPECT_EQ(world.record->LiquidBlocks->at(0).DependpositionY, -1.5f);
  EXPECT_FALSE(world.record->LiquidBlocks->at(1).DependpositionX.has_value());
  EXPECT_EQ(ReadLegacyWorld(R"({"Foods":9.5})").record->Foods, 9.5f);
}

struct MalformedCase {
  const char* text;
  const char* message;  // part of the message
  // Line and column count from 1, and the column counts bytes: a leading byte order mark takes up
  // three, which puts a second one at column 4.
  std::size_t line;
  std::size_t column;
  // Member names are joined by dots and array elements counted from 0; the path is empty when the
  // error lies in the outermost object or outside it.
  const char* path;
};

TEST(JsonReaderTest, MalformedTextGivesMessageAndPosition) {
  // The column depends on the kind of error. A wrong or badly written value is reported at its
  // first character, a bad escape at its backslash, and text that stops too early one past its
  // last byte: {"player":{"health":20 has 22 characters and fails at column 23. In [{},] the path
  // is already blocks[1], the element that should have followed the comma. Inside an unknown
  // member the path stops at that member, so the fault in "extra":[1,2,} is placed at extra, with
  // no index.
  const MalformedCase cases[] = {
      {R"({"player":{"health":20)", "expected ',' or '}', found the end of the text", 1, 23,
       "player"},
      {R"({"blocks":[{"name":"Dirt}]})", "unterminated string", 1, 28, "blocks[0].name"},
      {R"({"player" {})", "expected ':' after the member name, found an object", 1, 11, ""},
      {R"({"blocks":[{"x_pos":"1"}]})", "expected a number, found a string", 1, 21,
       "blocks[0].x_pos"},
      {"{\n  \"player\": {\n    \"health\": 1.5\n  }\n}", "expected a whole number, found 1.5", 3,
       15, "player.health"},
      {R"({"player":{"health":2147483648}})", "whole number out of range", 1, 21, "player.health"},
      {R"({"player":{"health":null}})", "expected a whole number, found null", 1, 21,
       "player.health"},
      {R"({"settings":{"show_FPS":1}})", "expected true or false, found a number", 1, 25,
       "settings.show_FPS"},
      {R"({"player":{"camera_size":01}})", "leading zero", 1, 26, "player.camera_size"},
      {R"({"player":{"camera_size":1.}})", "a digit must follow '.'", 1, 26, "player.camera_size"},
      {R"({"player":{"camera_size":-}})", "a digit must follow '-'", 1, 26, "player.camera_size"},
      {R"({"player":{"camera_size":2e}})", "exponent without digits", 1, 26, "player.camera_size"},
      {R"({"player":{"camera_size":+1}})", "expected a number, found '+'", 1, 26,
       "player.camera_size"},
      {R"({"player":{"camera_size":1e39}})", "too large for a 32-bit float", 1, 26,
       "player.camera_size"},
      {R"({"player":{"skin_name":5}})", "expected a string, found a number", 1, 24,
       "player.skin_name"},
      {R"({"player":{"skin_name":"\q"}})", "invalid escape \\q", 1, 25, "player.skin_name"},
      {R"({"player":{"skin_name":"\u12"}})", "four hexadecimal digits", 1, 25, "player.skin_name"},
      {R"({"player":{"skin_name":"\uD800\uZZZZ"}})", "four hexadecimal digits", 1, 31,
       "player.skin_name"},
      {"{\"player\":{\"skin_name\":\"a\x01\"}}", "control character", 1, 26, "player.skin_name"},
      {"{\"player\":{\"skin_name\":\"\xC3\x28\"}}", "invalid UTF-8", 1, 25, "player.skin_name"},
      {"{\"player\":{\"skin_name\":\"\xC0\xAF\"}}", "invalid UTF-8", 1, 25, "player.skin_name"},
      {"{\"player\":{\"skin_name\":\"\xED\xA0\x80\"}}", "invalid UTF-8", 1, 25, "player.skin_name"},
      {R"({"player":{},})", "expected a member name, found '}'", 1, 14, ""},
      {R"({player:{}})", "expected a member name, found 'p'", 1, 2, ""},
      {R"({'player':{}})", "expected a member name, found '''", 1, 2, ""},
      {R"({"blocks":[{},]})", "expected an object, found ']'", 1, 15, "blocks[1]"},
      {R"({"blocks":[null]})", "expected an object, found null", 1, 12, "blocks[0]"},
      {R"({"blocks":{}})", "expected an array, found an object", 1, 11, "blocks"},
      {R"({"mobs":[] "x":1})", "expected ',' or '}', found a string", 1, 12, ""},
      {R"({"mobs":[]}})", "unexpected text after the end", 1, 12, ""},
      {R"([{"mobs":[]}])", "expected an object, found an array", 1, 1, ""},
      {R"(tru)", "expected an object, found 't'", 1, 1, ""},
      {R"({"extra":[1,2,})", "expected a value, found '}'", 1, 15, "extra"},
      {"\xEF\xBB\xBF\xEF\xBB\xBF{}", "expected an object, found byte 0xEF", 1, 4, ""},
  };
  for (const MalformedCase& c : cases) {
    const auto result = ReadWorld(c.text);
    ASSERT_FALSE(result.ok()) << c.text;
    // A failed read hands out no half-filled record, even when many members were read before the
    // error.
    EXPECT_FALSE(result.record.has_value()) << c.text;
    const JsonParseError& error = *result.error;
    EXPECT_NE(error.message.find(c.message), std::string::npos)
        << c.text << "\n  got: " << error.message;
    EXPECT_EQ(error.line, c.line) << c.text;
    EXPECT_EQ(error.column, c.column) << c.text;
    EXPECT_EQ(error.path, c.path) << c.text;
  }
}

TEST(JsonReaderTest, ErrorTextNamesLineColumnAndMember) {
  const auto result = ReadWorld("{\"blocks\":[\n{\"name\":\"Dirt\",\"x_pos\":true}]}");
  ASSERT_FALSE(result.ok());
  EXPECT_EQ(result.error->ToString(),
            "line 2, column 24, at blocks[0].x_pos: expected a number, found a true/false value");
}

TEST(JsonReaderTest, DeepNestingIsRefusedWithoutCrashing) {
  // The brackets balance, so this is valid JSON and depth is the sole reason to refuse it.
  // Unlimited recursion over 100000 levels could exhaust the stack.
  const std::string deep =
      "{\"extra\":" + std::string(100000, '[') + std::string(100000, ']') + "}";
  const auto result = ReadWorld(deep);
  ASSERT_FALSE(result.ok());
  EXPECT_NE(result.error->message.find("nesting deeper than"), std::string::npos);
  EXPECT_EQ(result.error->path, "extra");
  // Unknown members within the limit are skipped as usual.
  const std::string nested = "{\"extra\":" + std::string(200, '[') + std::string(200, ']') + "}";
  EXPECT_TRUE(ReadWorld(nested).ok());
}

// One object with no whitespace after its closing brace, so that cutting off even one byte leaves
// it incomplete. It holds nested lists, nulls and several escapes, which lets cuts and damage fall
// inside each of them.
const char kSmallWorld[] =
    R"({"player":{"x_pos_camera":0,"y_pos_camera":1.5,"skin_name":"Orvik","health":20,)"
    R"("food":20,"coin_amount":3,"x_pos_player":0,"y_pos_player":1.5,"playmode":0,)"
    R"("camera_size":5,"x_pos_spawn_point":0,"y_pos_spawn_point":1.5},"settings":{)"
    R"("audio_volume":1,"effect_volume":0.5,"GUI_Scale":1,"quality_index":2,"show_FPS":false,)"
    R"("show_zoom":false,"control_type":0,"day_settings":{"world_time":12.5,"is_day":true,"T":1}},)"
    R"("blocks":[{"name":"Grass","x_pos":0.5,"y_pos":-1,"z_pos":0}],"chests":[{"slots":[)"
    R"({"itemName":"Apple","amount":3},{"itemName":null,"amount":0}],"x_pos":1,"y_pos":0.5,)"
    R"("z_pos":0}],"furnaces":[],"slots":[{"itemName":"W\u00E9ird \u003C\"\\","amount":1}],)"
    R"("droppedItems":[],"liquids":[{"name":"Water","x_pos":2,"y_pos":0,"z_pos":0,)"
    R"("is_source":true,"index":0,"direction":0,"isFull":false,"source_x_pos":0,)"
    R"("source_y_pos":0}],"mobs":[{"mobName":"Pig","x_pos":-1,"y_pos":1,"z_pos":0,"health":10}]})";

TEST(JsonReaderTest, TruncatedOrDamagedTextNeverCrashes) {
  const std::string text = kSmallWorld;
  ASSERT_TRUE(ReadWorld(text).ok());
  // Starts at 1 because empty text is accepted without a record. The view ends inside a longer
  // buffer, so a reader that ignored its length would carry on into the rest of the world.
  for (std::size_t n = 1; n < text.size(); ++n) {
    const auto result = ReadWorld(std::string_view(text).substr(0, n));
    ASSERT_FALSE(result.ok()) << "prefix of " << n << " bytes";
    // The offset may equal n, the position just past the last byte.
    ASSERT_LE(result.error->offset, n);
  }
  // The fixed seed gives the same damage on each run, so a failure can be repeated.
  std::mt19937 random(7);
  const char noise[] = "{}[]\",:\\-+.eE0159nulltrufalse \n\x80\xC3\xFF\x00";
  for (int i = 0; i < 5000; ++i) {
    std::string damaged = text;
    // sizeof noise - 1 drops the terminator the compiler adds but keeps the \x00 written in the
    // literal, so zero bytes are among the damage.
    for (int k = 0; k < 3; ++k)
      damaged[random() % damaged.size()] = noise[random() % (sizeof noise - 1)];
    const auto result = ReadWorld(damaged);
    // Three changed bytes may still leave valid JSON, for instance inside a name, so success is
    // accepted as well; what is checked is that an error stays within the text.
    if (!result.ok()) {
      ASSERT_LE(result.error->offset, damaged.size());
    }
  }
}

}  // namespace
