// World files written by other JSON writers: the real game opens them as the
// format allows.

#include <gtest/gtest.h>

#include <string>

#include "support/ScriptedGame.h"
#include "support/WorldTestSupport.h"

namespace {

using WorldTextScenarioTest = ScriptedGameTest;

std::string Replaced(std::string text, const std::string& from, const std::string& to) {
  const size_t at = text.find(from);
  EXPECT_NE(at, std::string::npos) << from;
  if (at != std::string::npos) text.replace(at, from.size(), to);
  return text;
}

TEST_F(WorldTextScenarioTest, WholeNumbersInOtherNotationsAndLoneSurrogatesOpen) {
  // Whole numbers written as 2.0e1 or 15.0, a world name with a lone surrogate.
  std::string world = Replaced(StartingWorldText(), R"("health":20,"food":20,"coin_amount":0)",
                               R"("health":2.0e1,"food":15.0,"coin_amount":3E0)");
  world = Replaced(world, R"("quality_index":2)", R"("quality_index":200e-2)");
  Write("_WorldData_0.dat", world);
  Write("Data_Worlds.dat",
        R"({"worldIndex":1.0,"Worlds":[{"Name":"Lone \uDC00 Moon","Type":null,"gamemode":0,)"
        R"("JSON":null,"world_index":0e5}]})");

  ASSERT_EQ(RunGame("frames 2\nclick PlayButton 0\nwait 1\nexpect scene == Brumora\n"
                    "expect player.health == 20\nexpect player.food == 15\n"
                    "dump $DIR/opened.json\n"),
            0)
      << Errors() << Read("brumora.log");
  const engine::JsonValue opened = Dump("opened.json");
  EXPECT_EQ(opened.AtPath("worlds.0.name")->AsString(), "Lone \xEF\xBF\xBD Moon");
  EXPECT_EQ(opened.AtPath("notices.length")->AsInt(), 0) << opened.Dump(true);
}

}  // namespace
