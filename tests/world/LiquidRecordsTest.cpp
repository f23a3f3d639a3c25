// Liquid cells of a world file that the flow could not use as written: off
// the grid, twice in one cell, an index or direction the flow never gives.
// Each becomes a cell the flow knows, and the change is told.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "world/New_WorldJSON.h"
#include "world/WorldRepair.h"

namespace {

LiquidJSON Flowing(float x, float y, int index, int direction, float fromX, float fromY) {
  return {"Water", x, y, 0, false, index, direction, false, fromX, fromY};
}

TEST(LiquidRecordsTest, CellsOffTheGridTwiceInACellOrInAStateNoFlowGivesAreRepaired) {
  struct Case {
    const char* label;
    std::vector<LiquidJSON> file;
    std::vector<LiquidJSON> repaired;
  };
  const LiquidJSON source{"Water", 0, 0, 0, true, 0, 0, false, 0, 0};
  const Case cases[] = {
      {"as the flow leaves them",
       {source, Flowing(0.5f, 0, 1, 1, 0, 0), Flowing(1, 0, 7, 1, 0.5f, 0)},
       {source, Flowing(0.5f, 0, 1, 1, 0, 0), Flowing(1, 0, 7, 1, 0.5f, 0)}},
      {"an index past the reach pours no further",
       {Flowing(1, 0, 9, 1, 0.5f, 0), Flowing(2, 0, -4, 1, 1.5f, 0)},
       {Flowing(1, 0, 7, 1, 0.5f, 0), Flowing(2, 0, 0, 1, 1.5f, 0)}},
      {"a direction is one step", {Flowing(1, 0, 2, 5, 0.5f, 0)}, {Flowing(1, 0, 2, 1, 0.5f, 0)}},
      {"off the grid, cell and feeder",
       {Flowing(1.2f, -0.3f, 1, -1, 1.7f, -0.4f)},
       {Flowing(1, -0.5f, 1, -1, 1.5f, -0.5f)}},
      {"a second cell in one place goes",
       {source, Flowing(0.1f, 0, 1, 1, 0, 0), {"Lava", 0, 0, 0, true, 0, 0, false, 0, 0}},
       {source}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.label);
    New_WorldJSON w;
    w.liquids = c.file;
    const std::vector<std::string> told = WorldRepair::Repair(w);
    EXPECT_EQ(*w.liquids, c.repaired);
    EXPECT_EQ(told.empty(), c.file == c.repaired) << (told.empty() ? "" : told.front());
  }
}

}  // namespace
