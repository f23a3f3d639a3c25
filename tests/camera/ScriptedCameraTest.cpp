// The real game as a child process: the zoom buttons tapped, the camera and
// the notices read back from the state dump.

#include "support/ScriptedGame.h"

namespace {

using ScriptedCameraTest = ScriptedGameTest;

TEST_F(ScriptedCameraTest, ZoomButtonsStepTheViewAndTheCameraRestsOnThePlayer) {
  const int code = RunOnNewWorld("Sky", R"(frames 3
dump $DIR/start.json
click ZoomOut
click ZoomOut
click ZoomIn
wait 4
dump $DIR/later.json
)",
                                 5);
  ASSERT_EQ(code, 0) << Errors();

  const engine::JsonValue start = Dump("start.json"), later = Dump("later.json");
  const float size = Number(start, "camera.size");
  EXPECT_FLOAT_EQ(Number(later, "camera.size"), size + 0.5f);
  // Creating the world was the first notice of the run.
  const auto first = start.AtPath("notices.0");
  ASSERT_TRUE(first && first->IsString());
  EXPECT_EQ(first->AsString(), "World 'Sky' has been created!");
  if (later.Find("player")) {
    EXPECT_NEAR(Number(later, "camera.x"), Number(later, "player.x"), 0.01);
    EXPECT_NEAR(Number(later, "camera.y"), Number(later, "player.y"), 0.01);
  }
}

}  // namespace
