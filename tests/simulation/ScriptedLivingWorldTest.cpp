// The living world in the real game, driven by scripts: the night and its
// torches as the window shows them, and a world left halfway through its
// changes that goes on after it is saved and opened again.

#include <gtest/gtest.h>

#include <string>

#include "platform/core/JsonValue.h"
#include "platform/image/Picture.h"
#include "support/ScriptedGame.h"
#include "support/WorldTestSupport.h"
#include "world/WorldFormat.h"

namespace {

class ScriptedLivingWorldTest : public ScriptedGameTest {
 protected:
  // The starting island with this day and these extra blocks, as world 0.
  void WriteWorld0(const DayCycleJSON& day, const std::vector<BlockJSON>& extra) {
    New_WorldJSON w = *ReadWorld(StartingWorldText()).record;
    w.settings->day_settings = day;
    for (const BlockJSON& b : extra) w.blocks->push_back(b);
    Write("_WorldData_0.dat", WriteWorld(w));
  }
  // How bright the screenshot is at the centre of a world cell (r + g + b),
  // from the camera the dump saw.
  int BrightnessAt(const engine::Picture& shot, const engine::JsonValue& dump, float x, float y) {
    const float size = Number(dump, "camera.size");
    const float perUnit = float(shot.height()) / (2 * size);
    const int px = int(float(shot.width()) / 2 + (x - Number(dump, "camera.x")) * perUnit);
    const int py = int(float(shot.height()) / 2 - (y - Number(dump, "camera.y")) * perUnit);
    const engine::Rgba c = shot.GetPixel(px, py);
    return c.r + c.g + c.b;
  }
  engine::Picture Shot(const std::string& name) {
    auto picture = engine::Picture::DecodePng(Read(name));
    EXPECT_TRUE(picture) << name;
    return picture.value_or(engine::Picture(1, 1));
  }
};

// At full night the world lies in the dark under a dark sky, and each torch
// lights the cells around it; by day the same far cell is bright.
TEST_F(ScriptedLivingWorldTest, AtNightTheWorldIsDarkAndEachTorchLightsTheCellsAroundIt) {
  const std::vector<BlockJSON> torches = {{"Torch", -0.5f, 0.5f, 0}, {"Torch", 2.5f, 0.5f, 0}};
  const std::string script = "frames 3\nscreenshot $DIR/shot.png\ndump $DIR/shot.json\n";
  WriteWorld0({10, false, 1}, torches);
  ASSERT_EQ(RunGame(script, {"--world", "0"}), 0) << Errors();
  const engine::Picture night = Shot("shot.png");
  const engine::JsonValue nightDump = Dump("shot.json");
  EXPECT_EQ(nightDump.AtPath("blocks.Torch")->AsInt(), 2);
  WriteWorld0({10, true, 1}, torches);
  ASSERT_EQ(RunGame(script, {"--world", "0"}), 0) << Errors();
  const engine::Picture day = Shot("shot.png");
  const engine::JsonValue dayDump = Dump("shot.json");

  // Grass beside each torch, and grass at the far end, out of their reach.
  const int nearLeft = BrightnessAt(night, nightDump, -0.5f, 0);
  const int nearRight = BrightnessAt(night, nightDump, 2, 0);
  const int far = BrightnessAt(night, nightDump, -3, 0);
  EXPECT_GT(nearLeft, 2 * far) << nearLeft << " vs " << far;
  EXPECT_GT(nearRight, 2 * far) << nearRight << " vs " << far;
  EXPECT_GT(BrightnessAt(day, dayDump, -3, 0), 2 * far);
  // The sky above the island.
  const engine::Rgba nightSky = night.GetPixel(night.width() / 2, 200);
  const engine::Rgba daySky = day.GetPixel(day.width() / 2, 200);
  EXPECT_LT(nightSky.r + nightSky.g + nightSky.b, (daySky.r + daySky.g + daySky.b) / 3);
}

// Night, halfway through its fade, with a cactus two blocks tall: saved and
// opened again, the fade goes on from where it was, the morning comes when
// the night is over, and the column grows its third block and stops.
TEST_F(ScriptedLivingWorldTest, AHalfGrownColumnAndAFadingNightSavedAndReopenedGoOn) {
  const std::vector<std::string> quick = {"--world", "0", "--frame-time", "0.25"};
  WriteWorld0({290, false, 0.5f}, {{"Cactus", 3, 0.5f, 0}, {"Cactus", 3, 1, 0}});
  ASSERT_EQ(RunGame("frames 1\nexpect day.is_day == false\nexpect plants.length == 2\n"
                    "wait 2\n",
                    quick),
            0)
      << Errors();
  const New_WorldJSON saved = *ReadWorld(Read("_WorldData_0.dat")).record;
  const DayCycleJSON& fade = *saved.settings->day_settings;
  EXPECT_FALSE(fade.is_day);
  EXPECT_NEAR(fade.T, 0.5f + 9 * 0.025f, 1e-5);
  EXPECT_NEAR(fade.world_time, 292.25f, 1e-3);

  ASSERT_EQ(RunGame("frames 1\ndump $DIR/reopened.json\n"
                    "wait 8\nexpect day.is_day == true\nexpect day.t < 1\n"
                    "wait 120\nexpect blocks.Cactus == 3\nexpect plants.length == 3\n"
                    "wait 120\nexpect blocks.Cactus == 3\nexpect day.t >= 1\n",
                    quick),
            0)
      << Errors();
  const engine::JsonValue reopened = Dump("reopened.json");
  EXPECT_FALSE(reopened.AtPath("day.is_day")->AsBool());
  EXPECT_NEAR(Number(reopened, "day.t"), fade.T + 0.025f, 1e-5);
  EXPECT_NEAR(Number(reopened, "day.world_time"), fade.world_time + 0.25f, 1e-3);
  EXPECT_EQ(reopened.AtPath("plants.1.name")->AsString(), "Cactus");
  EXPECT_EQ(Number(reopened, "plants.1.y"), 1);
}

}  // namespace
