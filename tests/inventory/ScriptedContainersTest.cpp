// The real game played with the pointer alone, from the starting island's
// chest and blocks up to an iron tool: crafting panels, the crafting table,
// chests and the furnace as a player meets them.

#include <fstream>
#include <iterator>

#include "support/ScriptedGame.h"

namespace {

class ScriptedContainersTest : public ScriptedGameTest {};

TEST_F(ScriptedContainersTest, FromTheIslandToAnIronToolWithThePointerAlone) {
  std::ifstream in(std::string(BRUMORA_TEST_OWN_ASSETS) + "/Scripts/IronToolFromTheIsland.txt");
  const std::string script{std::istreambuf_iterator<char>(in), {}};
  ASSERT_FALSE(script.empty());
  ASSERT_EQ(RunOnNewWorld("Island", script), 0) << Errors();
  const engine::JsonValue end = Dump("end.json");
  EXPECT_EQ(end.AtPath("slots.12.item")->AsString(), "Iron Shovel");
  EXPECT_EQ(end.AtPath("slots.12.amount")->AsInt(), 251) << "a new tool, at full durability";
  EXPECT_EQ(end.AtPath("furnaces.length")->AsInt(), 1);
  EXPECT_EQ(end.AtPath("blocks.Crafting Table")->AsInt(), 1);
  for (const char* shot : {"chest.png", "furnace.png", "table.png"})
    EXPECT_GT(std::filesystem::file_size(Path(shot)), 1000u) << shot;
}

}  // namespace
