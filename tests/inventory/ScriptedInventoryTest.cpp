// The real game as a child process: items given, stacks dragged between the
// slots of the open inventory, a screenshot of it, the state read back.

#include "support/ScriptedGame.h"

namespace {

// Every run plays a new world "Bag".
class ScriptedInventoryTest : public ScriptedGameTest {
 protected:
  int Run(const std::string& script) { return RunOnNewWorld("Bag", script, 3); }
};

TEST_F(ScriptedInventoryTest, GivenStacksAreDraggedAboutTheOpenInventory) {
  // The two gifts of dirt make 120, held as 64 and 56 in slots 0 and 1, so the pickaxe comes to
  // slot 2 and the sticks to slot 3. The first drag moves 8 across, which fills slot 1 to 64 and
  // leaves 56 in slot 0.
  const int code = Run(R"(frames 3
give Dirt 100
give Dirt 20
give "Wooden Pickaxe" 60
give Stick 40
frames 2
expect hand.slot == 0
expect hand.item == "Dirt"
expect slots.0.amount == 64
expect slots.1.amount == 56
click "Inventory Button"
frames 2
expect windows.0 == "inventory"
# Dirt onto dirt tops it up; sticks into the grid; the pickaxe and the sticks swap.
drag "Slot 0" "Slot 1"
drag "Slot 3" "Slot 12"
drag "Slot 2" "Slot 12"
drag "Slot 1" "Slot 30"
frames 2
screenshot $DIR/inventory.png
dump $DIR/open.json
click "Close Button"
frames 2
dump $DIR/closed.json
)");
  ASSERT_EQ(code, 0) << Errors();
  const engine::JsonValue open = Dump("open.json");
  // Reads one slot of a dump as a pair of item and amount. An item that is absent or not a string
  // reads as "-", and an absent amount as -1, so an empty slot (amount 0) differs from one the
  // dump lacks.
  auto slot = [&](const engine::JsonValue& d, int i) {
    const auto item = d.AtPath("slots." + std::to_string(i) + ".item");
    const auto amount = d.AtPath("slots." + std::to_string(i) + ".amount");
    return std::make_pair(item && item->IsString() ? item->AsString() : std::string("-"),
                          amount ? amount->AsInt() : -1);
  };
  EXPECT_EQ(slot(open, 0), std::make_pair(std::string("Dirt"), 56));
  EXPECT_EQ(slot(open, 1), std::make_pair(std::string("-"), 0));
  EXPECT_EQ(slot(open, 30), std::make_pair(std::string("Dirt"), 64));
  EXPECT_EQ(slot(open, 2), std::make_pair(std::string("Stick"), 40));
  EXPECT_EQ(slot(open, 12), std::make_pair(std::string("Wooden Pickaxe"), 60));
  EXPECT_EQ(slot(open, 3), std::make_pair(std::string("-"), 0));
  const engine::JsonValue closed = Dump("closed.json");
  EXPECT_EQ(closed.AtPath("windows.length")->AsInt(), 0);
  EXPECT_EQ(slot(closed, 30), slot(open, 30));
  EXPECT_GT(std::filesystem::file_size(Path("inventory.png")), 1000u);
}

TEST_F(ScriptedInventoryTest, GivingTooMuchLeavesTheRestAtThePlayersFeet) {
  std::string script = "frames 2\n";
  // Thirty-six full stacks take up slots 0 to 35, so the five dirt find neither an empty slot nor
  // a dirt stack to join.
  for (int i = 0; i < 36; ++i) script += "give Stone 64\n";
  script += R"(give Dirt 5
wait 2
expect dropped.length == 1
expect dropped.0.item == "Dirt"
expect dropped.0.amount == 5
expect slots.35.amount == 64
)";
  EXPECT_EQ(Run(script), 0) << Errors();
}

TEST_F(ScriptedInventoryTest, GivingAnUnknownItemStopsTheRunWithAClearProblem) {
  // The bad command stands second in the script, and the problem names its line counted from 1.
  // The code 2 tells this from a normal end, which gives 0.
  EXPECT_EQ(Run("frames 1\ngive Diamond 3\n"), 2);
  EXPECT_NE(Errors().find("line 2"), std::string::npos) << Errors();
  EXPECT_NE(Errors().find("no item named 'Diamond'"), std::string::npos) << Errors();
  EXPECT_EQ(Run("frames 1\ngive Dirt many\n"), 2);
  EXPECT_NE(Errors().find("not a whole number"), std::string::npos) << Errors();
}
}  // namespace
