// Water and lava cells in small worlds: spreading, falling, draining, the
// renewable source, meeting each other, washing soft blocks away, the surface.

#include <algorithm>
#include <cmath>
#include <string>

#include "LiquidsFixture.h"
#include "platform/render/MeshRenderer.h"

using namespace liquids_test;

namespace {

// The parameter is the liquid's name. It goes to Source() to pick the kind and is compared with
// each cell's entity name, so one set of expectations on reach, levels and heights has to hold for
// both liquids.
class LiquidFlowTest : public LiquidsTest, public ::testing::WithParamInterface<const char*> {};

// Enough game time for a flow of seven cells and more: lava ticks every 2.3 s at the most.
float Settle(const std::string& kind) {
  // Seven lava ticks of at most 2.3 s come to 16.1 s, so 24 s leaves room to spare.
  return kind == "Lava" ? 24.0f : 3.0f;
}

TEST_P(LiquidFlowTest, ASourceOnAFloorSpreadsSevenCellsEachSideWithTheSurfaceFalling) {
  const std::string kind = GetParam();
  Floor(-6, 6, -0.5f);
  Source(kind, {0, 0});
  // One cell a tick: a new cell spreads on its own first tick, a whole period after it came.
  const float shortestPeriod = kind == "Lava" ? 1.01f : 0.23f;
  // Counts the cells seen so far to the right of the source. Cells are half a unit apart, so with
  // reach at 2 the loop waits for x = 1.5 and requires x = 2 to be empty still. After the seventh
  // cell it keeps watching until the time is up.
  int reach = 0;
  float reachedAt = 0;
  for (float t = 0; t < 2 * Settle(kind); t += kDt) {
    Frame();
    if (!CellAt(0.5f * float(reach + 1), 0)) continue;
    ASSERT_EQ(CellAt(0.5f * float(reach + 2), 0), nullptr) << "one cell at a time";
    // The first cell is not timed, since there is no earlier arrival to measure from. Arrivals are
    // only noticed once a frame, hence the allowance of one kDt.
    if (reach > 0) {
      EXPECT_GE(t - reachedAt, shortestPeriod - kDt) << reach;
    }
    ++reach;
    reachedAt = t;
  }

  const auto cells = Cells();
  ASSERT_EQ(cells.size(), 15u);
  for (int k = -7; k <= 7; ++k) {
    SCOPED_TRACE(k);
    const LiquidManager* cell = CellAt(0.5f * float(k), 0);
    ASSERT_NE(cell, nullptr);
    // The level is the distance from the source in cells. At k = -3 it is 3, with upstream 0.45 -
    // 0.10 = 0.35 and downstream 0.30; the flow there runs left, so the higher side is the right
    // one. The source has 0.45 on both sides.
    const int i = std::abs(k);
    EXPECT_EQ(cell->liquidIndex, i);
    EXPECT_EQ(cell->direction, k > 0 ? 1 : (k < 0 ? -1 : 0));
    EXPECT_EQ(cell->isSource, k == 0);
    EXPECT_EQ(cell->entity()->name(), kind);
    // The surface falls 0.05 a cell and is higher on the side the flow comes from.
    const float upstream = i == 0 ? 0.45f : 0.45f - 0.05f * float(i - 1);
    const float downstream = 0.45f - 0.05f * float(i);
    EXPECT_NEAR(k >= 0 ? cell->leftHeight : cell->rightHeight, upstream, 1e-6f);
    EXPECT_NEAR(k >= 0 ? cell->rightHeight : cell->leftHeight, downstream, 1e-6f);
  }
  EXPECT_EQ(CellAt(4, 0), nullptr);
  EXPECT_EQ(CellAt(-4, 0), nullptr);

  // As drawn: the mesh's top corners in the world, from the cell's bottom edge,
  // and in front of the blocks.
  const LiquidManager* seventh = CellAt(3.5f, 0);
  const auto* renderer = seventh->GetComponent<engine::MeshRenderer>();
  ASSERT_NE(renderer, nullptr);
  float worldLeft = 0, worldRight = 0;
  for (const engine::Vector3& v : renderer->mesh().vertices) {
    const engine::Vector3 w = seventh->entity()->TransformPoint(v);
    EXPECT_LT(w.z, 0);
    // The cell is centred on y = 0 and half a unit high, so its bottom edge is at -0.25. Vertices
    // on that edge are skipped, and the others are sorted into left and right of the cell's centre
    // at 3.5.
    if (w.y <= -0.25f + 1e-6f) continue;
    (w.x < 3.5f ? worldLeft : worldRight) = w.y + 0.25f;
  }
  EXPECT_NEAR(worldLeft, 0.15f, 1e-6f);
  EXPECT_NEAR(worldRight, 0.10f, 1e-6f);
}

// The gap at x = 0 has a source on both sides and must become a source itself, with level 0,
// rather than a flowing cell of level 1.
TEST_P(LiquidFlowTest, TwoSourcesOneCellApartMakeAThirdThatOutlivesEither) {
  const std::string kind = GetParam();
  Floor(-6, 6, -0.5f);
  LiquidManager* left = Source(kind, {-0.5f, 0});
  Source(kind, {0.5f, 0});
  RunFor(Settle(kind) / 4);
  const LiquidManager* middle = CellAt(0, 0);
  ASSERT_NE(middle, nullptr);
  EXPECT_TRUE(middle->isSource);
  EXPECT_EQ(middle->liquidIndex, 0);

  scene.Destroy(left->entity());  // scooped
  RunFor(Settle(kind));
  EXPECT_TRUE(CellAt(0, 0) && CellAt(0, 0)->isSource);
  EXPECT_TRUE(CellAt(0.5f, 0) && CellAt(0.5f, 0)->isSource);
  // The new source feeds the side the scooped one fed.
  ASSERT_NE(CellAt(-0.5f, 0), nullptr);
  EXPECT_EQ(CellAt(-0.5f, 0)->liquidIndex, 1);
  // Seven cells from the new source at 0. While the scooped source stood at -0.5 this place was
  // only six cells from a source, so level 7 shows that the left side is now fed from the middle.
  EXPECT_EQ(CellAt(-3.5f, 0)->liquidIndex, 7);
}

INSTANTIATE_TEST_SUITE_P(Kinds, LiquidFlowTest, ::testing::Values("Water", "Lava"));

class LiquidTest : public LiquidsTest {};

TEST_F(LiquidTest, AMidAirSourcePoursAColumnThatSpreadsOnlyOnceItLands) {
  Floor(-6, 6, -0.5f);
  Source("Water", {0, 3});
  for (float t = 0; t < 5; t += kDt) {
    Frame();
    const auto cells = Cells();
    const bool landed = CellAt(0, 0) != nullptr;
    for (const auto& [at, cell] : cells) {
      if (at.first != 0) {
        ASSERT_TRUE(landed) << "nothing beside the column before it lands";
        ASSERT_EQ(at.second, 0) << "only the landing cell spreads";
      } else if (at.second < 3) {
        // A falling cell is full and keeps level 0 however far it drops, so the landing cell
        // spreads a whole seven cells, as a source would.
        ASSERT_TRUE(cell->isFull);
        ASSERT_EQ(cell->liquidIndex, 0);
      }
    }
  }
  EXPECT_EQ(Cells().size(), 7u + 14u);  // the source, six falling cells, seven each side
  EXPECT_EQ(CellAt(3.5f, 0)->liquidIndex, 7);
}

TEST_F(LiquidTest, ScoopingTheSourceDrainsTheFlowGenerationByGeneration) {
  Floor(-6, 6, -0.5f);
  LiquidManager* source = Source("Water", {0, 0});
  RunFor(3);
  ASSERT_EQ(Cells().size(), 15u);

  scene.Destroy(source->entity());
  // The keys are signed x positions, so the two sides are timed separately. Only the first frame
  // in which a cell is missing is kept.
  std::map<float, float> goneAt;  // by distance from the source
  float t = 0;
  for (; t < 4 && !Cells().empty(); t += kDt) {
    Frame();
    for (int k = 1; k <= 7; ++k)
      for (float x : {0.5f * float(k), -0.5f * float(k)})
        if (!CellAt(x, 0) && !goneAt.count(x)) goneAt[x] = t;
  }
  EXPECT_TRUE(Cells().empty());
  // Starts at 2 because the first cell's only predecessor is the source, which was removed before
  // the timing began.
  for (int k = 2; k <= 7; ++k) {
    for (float sign : {1.0f, -1.0f}) {
      SCOPED_TRACE(k * sign);
      const float here = goneAt[sign * 0.5f * float(k)],
                  before = goneAt[sign * 0.5f * float(k - 1)];
      EXPECT_GT(here, before) << "one generation after the other";
      EXPECT_LE(here - before, 0.27f + kDt) << "each one tick behind";
    }
  }
}

TEST_F(LiquidTest, FlowsMeetingHeadOnLieFlatAndAFlowOverALedgeFalls) {
  Floor(-3, 3, -0.5f);
  Source("Water", {-1, 0});
  Source("Water", {1, 0});
  RunFor(4);
  const LiquidManager* meeting = CellAt(0, 0);
  ASSERT_NE(meeting, nullptr);
  // Two cells from either source: -1, -0.5, 0 and 1, 0.5, 0. Both sides of the cell are upstream,
  // so both have the upstream height of level 2, 0.45 - 0.05 = 0.40.
  EXPECT_EQ(meeting->liquidIndex, 2);
  EXPECT_TRUE(meeting->isLeveled);
  EXPECT_FLOAT_EQ(meeting->leftHeight, meeting->rightHeight);
  EXPECT_NEAR(meeting->leftHeight, 0.40f, 1e-6f);
  // Past the floor's ends the flow falls instead of going on sideways.
  ASSERT_NE(CellAt(3.5f, -0.5f), nullptr);
  EXPECT_TRUE(CellAt(3.5f, -0.5f)->isFull);
  // This is only six cells from the source at x = 1, within the reach of seven, so the cell is
  // missing because the flow fell and not because it ran out.
  EXPECT_EQ(CellAt(4, 0), nullptr);
}

TEST_F(LiquidTest, WaterMeetingLavaLeavesCobblestoneButNeverInsideThePlayer) {
  struct Case {
    const char* above;
    const char* below;
    bool playerInTheWay;
  };
  const Case cases[] = {
      {"Water", "Lava", false}, {"Lava", "Water", false}, {"Lava", "Water", true}};
  // Each case in a shaft of its own: walls keep each liquid in its cell.
  auto shaft = [](int i) { return 3.0f * float(i); };
  // The upper cell comes first and the lower one second. The upper pointer is compared at the end
  // to show that the very same cell is still there.
  std::vector<std::pair<LiquidManager*, LiquidManager*>> pairs;
  for (int i = 0; i < 3; ++i) {
    const float x = shaft(i);
    Floor(x - 0.5f, x + 0.5f, -0.5f);
    for (float y : {0.0f, 0.5f}) {
      Place("Stone", {x - 0.5f, y});
      Place("Stone", {x + 0.5f, y});
    }
    pairs.push_back({Source(cases[i].above, {x, 0.5f}), Source(cases[i].below, {x, 0})});
    // The floor's top is at -0.25, so the player stands inside the lower cell, where the
    // cobblestone would go.
    if (cases[i].playerInTheWay) Stand(x, -0.25f);
  }
  RunFor(5);
  EXPECT_EQ(CountBlocks("Cobblestone"), 2);
  EXPECT_NE(CellAt(shaft(2), 0), nullptr) << "no cobblestone inside the player: the water waits";
  // With the player out of the shaft the waiting pair must react without any other change, which
  // brings the count from 2 to 3.
  player->SetPosition({100, 100, 0});
  RunFor(5);
  EXPECT_EQ(CountBlocks("Cobblestone"), 3);
  for (int i = 0; i < 3; ++i) {
    SCOPED_TRACE(std::string(cases[i].above) + " over " + cases[i].below);
    EXPECT_EQ(CellAt(shaft(i), 0), nullptr);
    EXPECT_EQ(CellAt(shaft(i), 0.5f), pairs[size_t(i)].first)
        << "the liquid that met the other stays";
  }
  for (const auto& child : blocks->children())
    if (child->name() == "Cobblestone") {
      // The cobblestone takes the lower cell's place, whichever of the two liquids was above.
      EXPECT_FLOAT_EQ(child->position().y, 0);
    }
}

TEST_F(LiquidTest, ASoftBlockIsWashedAwayAsItsItemAndAChestStops) {
  Floor(-1, 4, -0.5f);
  Place("Chest", {-0.5f, 0});
  engine::Ref<engine::Entity> torch = engine::Instantiate(
      *engine::Resources::Load<engine::EntityTemplate>("Prefabs/Torches/TorchUp"), {1, 0, 0},
      {0, 0, 0}, blocks, &scene);
  Source("Water", {0, 0});
  RunFor(3);
  EXPECT_FALSE(torch);
  EXPECT_EQ(CountBlocks("Torch"), 0);
  EXPECT_EQ(DroppedNames(), (std::vector<std::string>{"Torch"}));
  // The torch stood two cells from the source, so the cell that replaced it has the ordinary level
  // for that distance.
  EXPECT_EQ(CellAt(1, 0)->liquidIndex, 2) << "the flow goes on through the cell";
  EXPECT_EQ(CountBlocks("Chest"), 1);
  EXPECT_EQ(CellAt(-0.5f, 0), nullptr);
}

TEST_F(LiquidTest, ASettledFlowWakesWhenTheLevelBelowItChanges) {
  Floor(-6, 6, -0.5f);
  Source("Water", {0, 0});
  RunFor(4);
  ASSERT_EQ(Cells().size(), 15u);
  // The cell above the block about to be removed must be at rest first, otherwise the test would
  // not show that a change below wakes it.
  ASSERT_TRUE(CellAt(1, 0)->settled());
  for (const auto& child : blocks->children())
    if (child->position().xy() == engine::Vector2{1, -0.5f}) scene.Destroy(child.get());
  RunFor(1);
  ASSERT_NE(CellAt(1, -0.5f), nullptr);
  EXPECT_TRUE(CellAt(1, -0.5f)->isFull);
}

TEST_F(LiquidTest, LiquidPouringIntoTheVoidStopsAtTheFloorOfTheWorld) {
  Source("Water", {0, -17});
  // Long frames: the ticks catch up.
  RunFor(60, 0.5f);
  const size_t settled = Cells().size();
  RunFor(60, 0.5f);
  // An equal count after another minute tells a column that has stopped from one that is still
  // growing.
  EXPECT_EQ(Cells().size(), settled);
  // One cell each half unit from -17 to -20, both ends included, which also leaves none for a
  // sideways spread at the bottom.
  EXPECT_EQ(settled, 7u);  // -17 down to -20
  for (const auto& [at, cell] : Cells()) EXPECT_GE(at.second, LiquidManager::kFloor);
}

TEST_F(LiquidTest, BrokenIceMeltsIntoAWaterSourceAndDropsNothing) {
  engine::Entity* ice = Place("Ice", {2, 0.5f});
  Floor(1, 3, 0);
  Frame();
  ice->GetComponent<BlockManager>()->DestroyBlock();
  Frame();
  const LiquidManager* water = CellAt(2, 0.5f);
  ASSERT_NE(water, nullptr);
  EXPECT_EQ(water->entity()->name(), "Water");
  EXPECT_TRUE(water->isSource);
  EXPECT_TRUE(DroppedNames().empty());
  EXPECT_EQ(CountBlocks("Ice"), 0);
}

}  // namespace
