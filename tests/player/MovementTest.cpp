/*
 * Drives PlayerMovement with keys, joystick, touch and direct calls, then checks direction,
 * position, velocity and animator flags. The player starts each test settled on a short floor at x
 * 0. Some checks run whole frames in the game's own order, while others call Update or FixedUpdate
 * directly to see one script step before physics changes its result. Blocks, triggers and water
 * are placed by hand around the player, and the exact distances matter because the feet are 0.45
 * below the player's position and the sides 0.2 from it.
 */
#include <SDL.h>

#include <algorithm>

#include "inventory/NewInventoryManager.h"
#include "platform/ui/Dropdown.h"
#include "player/JoystickMove.h"
#include "player/PlayerFixture.h"
#include "player/TypeControlManager.h"

namespace player_test {
namespace {

using engine::Input;

class MovementTest : public PlayerTest {
 protected:
  // The base fixture has to build the scene first, because the floor goes into it and StandAt
  // moves the player it made.
  void SetUp() override {
    PlayerTest::SetUp();
    Floor(-3, 3);
    StandAt(0, 0);
    Frames(10);  // settled on the floor
  }
  float X() const { return player->position().x; }
};

TEST_F(MovementTest, KeysRunAtSpeedAndAWinsOverD) {
  ASSERT_TRUE(movement->IsGrounded());
  Input::InjectKey("D", true);
  Frame();
  EXPECT_EQ(movement->direction, RunDirection::Right);
  EXPECT_TRUE(animator->GetBool("RunRight"));
  // The first frame turned the key into a direction; measuring from here covers exactly one frame
  // of running, speed / 60 at 60 frames a second.
  const float x0 = X();
  Frame();
  EXPECT_NEAR(X() - x0, movement->speed / 60, 1e-4);

  Input::InjectKey("A", true);  // both held
  Frame();
  EXPECT_EQ(movement->direction, RunDirection::Left);
  EXPECT_TRUE(animator->GetBool("RunLeft"));
  EXPECT_FALSE(animator->GetBool("RunRight"));

  Input::InjectKey("A", false);
  Input::InjectKey("D", false);
  Frame();
  EXPECT_FALSE(movement->isRunning);
  EXPECT_FALSE(animator->GetBool("RunLeft"));
  const float x1 = X();
  Frames(5);
  EXPECT_NEAR(X(), x1, 1e-4);
}

TEST_F(MovementTest, InventoryOpenOrDeathStopsRunningInTheSameFrameButNotJumping) {
  NewInventoryManager* inventory = NewInventoryManager::inventoryManager.get();
  ASSERT_NE(inventory, nullptr);
  for (bool dead : {false, true}) {
    SCOPED_TRACE(dead ? "dead" : "inventory open");
    // updateRunning stands in for a held arrow. With no key down nothing sets the direction again,
    // so the last frame of the round can show that running stays off.
    movement->updateRunning(RunDirection::Right);
    Frame();
    ASSERT_TRUE(animator->GetBool("RunRight"));
    if (dead)
      health->dead = true;
    else
      inventory->isOpened = true;
    const float x0 = X();
    Frame();
    EXPECT_FALSE(movement->isRunning);
    EXPECT_EQ(movement->direction, RunDirection::None);
    EXPECT_FALSE(animator->GetBool("RunRight"));
    EXPECT_NEAR(X(), x0, 1e-4);
    // The held arrow does not come back by itself when the window closes.
    inventory->isOpened = false;
    health->dead = false;
    Frame();
    EXPECT_FALSE(movement->isRunning);
  }
  inventory->isOpened = true;
  movement->Jump();
  EXPECT_TRUE(movement->isJumping);
  EXPECT_GT(body->velocity().y, 3);
}

TEST_F(MovementTest, JumpImpulseAndItsLockOut) {
  movement->Jump();
  EXPECT_TRUE(movement->isJumping);
  EXPECT_NEAR(body->velocity().y, PlayerMovement::kJumpImpulse / 1.0f, 1e-3);  // mass 1
  Frame();
  // Zeroing the velocity makes a second impulse visible: if the lock-out let the jump through, the
  // speed would be kJumpImpulse again instead of 0.
  body->SetVelocity({0, 0});
  movement->Jump();  // still locked out
  EXPECT_NEAR(body->velocity().y, 0, 1e-6);
  // With the frame above this makes 13 frames, about 0.217 s, just over the 0.2 s lock-out; the
  // timer must then be back at its full 0.2.
  Frames(12);  // past 0.2 s and landed again
  EXPECT_FALSE(movement->isJumping);
  EXPECT_NEAR(movement->jumpTimer, 0.2f, 1e-6);

  StandAt(0, 5);  // in the air
  Frame();
  movement->Jump();
  EXPECT_FALSE(movement->isJumping);

  // A torch the player passes through carries nothing: no jump from inside it.
  Block({0, 4.75f}, 10, "Torch")->GetComponent<engine::BoxCollider2D>()->isTrigger = true;
  // The torch is centred at 4.75 and 0.5 high, so its top is level with the feet at 5. The player
  // is put back because the frame before let it fall.
  StandAt(0, 5);
  body->SetVelocity({0, 0});
  EXPECT_FALSE(movement->IsGrounded());
  movement->Jump();
  EXPECT_FALSE(movement->isJumping);
}

TEST_F(MovementTest, JoystickThresholdsAreInclusiveAtTwenty) {
  engine::Entity* stick = Ui("PlayerControls/Joystick");
  stick->SetActive(true);
  auto* handle = Ui("PlayerControls/Joystick/Handle")->GetComponent<engine::RectTransform>();
  // The two axes are judged apart: an offset of (-19.9, 19.9) is about 28 long, yet gives no
  // direction and no upward swim, as neither part reaches 20.
  struct Case {
    engine::Vector2 offset;
    RunDirection direction;
    bool up;
  } cases[] = {
      {{20, 0}, RunDirection::Right, false},   {{-20, 0}, RunDirection::Left, false},
      {{19.9f, 0}, RunDirection::None, false}, {{-19.9f, 19.9f}, RunDirection::None, false},
      {{0, 20}, RunDirection::None, true},     {{25, 30}, RunDirection::Right, true}};
  for (const Case& c : cases) {
    handle->anchoredPosition = c.offset;
    movement->updateRunning(RunDirection::Left);  // the stick overrides other controls
    Frame();
    EXPECT_EQ(movement->direction, c.direction) << c.offset.x << ", " << c.offset.y;
    EXPECT_EQ(movement->isSwimmingUp, c.up) << c.offset.x << ", " << c.offset.y;
  }
}

TEST_F(MovementTest, SidesStopAtBlocksClimbStairsAndPassBeds) {
  ::Block bedRecord;
  bedRecord.name = "Bed";
  // The block spans x -0.72 to -0.22 and the player's left side is at -0.2, which leaves a gap of
  // 0.02.
  const float side = -0.47f;  // holds the left probe, clear of the player
  struct Case {
    const char* name;
    int layer;
    const ::Block* record;
    bool moves;
    bool climbs;
    bool trigger = false;
  } cases[] = {{"Stone", 9, nullptr, false, false},
               {"WoodplankStairsLeft", 9, nullptr, true, true},
               {"Bed", 10, &bedRecord, true, false},
               {"Leaves", 10, nullptr, false, false},
               {"Torch", 10, nullptr, true, false, true}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    StandAt(0, 0);
    body->SetVelocity({0, 0});
    Frames(3);
    engine::Entity* obstacle = Block({side, 0.25f}, c.layer, c.name, c.record);
    obstacle->GetComponent<engine::BoxCollider2D>()->isTrigger = c.trigger;
    movement->updateRunning(RunDirection::Left);
    // RunRight is raised by hand against the leftward run, so one check tells both outcomes:
    // moving must clear it, a stop must leave it set.
    animator->SetBool("RunRight", true);
    const engine::Vector3 before = player->position();
    movement->Update();  // one frame's movement alone, before physics answers
    const engine::Vector3 after = player->position();
    EXPECT_EQ(after.x < before.x, c.moves);
    EXPECT_EQ(after.y > before.y + 1e-4f, c.climbs);
    EXPECT_EQ(animator->GetBool("RunLeft"), c.moves);
    EXPECT_TRUE(animator->GetBool("RunRight") != c.moves);  // a stop clears only its own side
    // The jump held on land leaves the sides as they are; swimming up in
    // water they are not looked at.
    movement->isSwimmingUp = true;
    float x0 = player->position().x;
    movement->Update();
    EXPECT_EQ(player->position().x < x0, c.moves);
    // The water is centred 0.2 below the player's position, so it reaches from the feet to 0.05
    // above that position. With it there, even the stone that stopped the run just before lets the
    // player go left.
    engine::Entity* water = Block({0, player->position().y - 0.2f}, 4, "Water");
    water->GetComponent<engine::BoxCollider2D>()->isTrigger = true;
    x0 = player->position().x;
    movement->Update();
    EXPECT_LT(player->position().x, x0);
    scene.Destroy(water);
    movement->isSwimmingUp = false;
    movement->updateRunning(RunDirection::None);
    scene.Destroy(obstacle);
    Frame();
  }
}

TEST_F(MovementTest, AWallAtTheSideNeitherStopsAJumpNorHoldsThePlayerUp) {
  // The player runs left into a wall of single blocks, four high, and jumps
  // there; then the same in a shaft one block wide and two deep.
  for (float y = 0.25f; y < 2; y += 0.5f) Block({-1.5f, y});
  Block({6, -1.25f});
  // The shaft is open from x 5.75 to 6.25, 0.5 wide around a player 0.4 wide, with its bottom at y
  // -1 and its rims at 0.
  for (float y : {-0.75f, -0.25f}) {
    Block({5.5f, y});
    Block({6.5f, y});
  }
  struct Case {
    const char* what;
    float x, feet;
  } cases[] = {{"beside a wall", 0, 0}, {"in a shaft", 6, -1}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    StandAt(c.x, c.feet);
    body->SetVelocity({0, 0});
    Frames(10);
    movement->updateRunning(RunDirection::Left);
    Seconds(1);
    const float wall = c.x == 0 ? -1.25f : 5.75f;
    EXPECT_GT(player->position().x - 0.2f - wall, 0.02f) << "clear of the wall's seams";
    movement->Jump();
    ASSERT_TRUE(movement->isJumping);
    float top = 0;
    for (int i = 0; i < 30; ++i) {
      Frame();
      top = std::max(top, player->position().y - 0.45f - c.feet);
    }
    EXPECT_GT(top, 0.5f);
    movement->updateRunning(RunDirection::None);
    Seconds(1);
    EXPECT_NEAR(player->position().y - 0.45f, c.feet, 0.02f) << "back on the ground";
  }
  // Stopped over a hole one block wide, a hair from its far rim, the player
  // drops in rather than hang on the rim's corner.
  for (float x = 10; x <= 12; x += 0.5f)
    if (x != 11) Block({x, -0.25f});
  // The hole runs from 10.75 to 11.25 and is two blocks deep. At 11.04 the player's right side is
  // at 11.24, 0.01 short of the rim. Steps of 0.5 are exact in a float, so the loop's test against
  // 11 finds the gap.
  Block({11, -1.25f});
  StandAt(11.04f, 0.015f);
  body->SetVelocity({0, 0});
  Seconds(1);
  EXPECT_NEAR(player->position().y - 0.45f, -1, 0.02f);
}

TEST_F(MovementTest, FluidSinksAndSwimsUpWithoutJumping) {
  for (float y = 0.25f; y < 3; y += 0.5f) {
    engine::Entity* water = Block({0, y}, 4, "Water");
    water->GetComponent<engine::BoxCollider2D>()->isTrigger = true;
  }
  StandAt(0, 1);
  body->SetVelocity({1.5f, 0});
  Frame();
  EXPECT_TRUE(movement->isFloating);
  EXPECT_NEAR(body->velocity().x, 0, 1e-4);
  EXPECT_NEAR(body->velocity().y, -2, 0.25);  // one physics step of gravity at most
  movement->Jump();
  EXPECT_FALSE(movement->isJumping);
  movement->setSwimming(true);
  movement->Update();
  EXPECT_NEAR(body->velocity().y, 3, 1e-4);
}

TEST_F(MovementTest, FallSpeedIsCappedAtTwenty) {
  StandAt(0, 50);
  body->SetVelocity({1, -35});
  // FixedUpdate alone shows the clamp: -35 becomes -20 with the sideways speed untouched, and
  // -19.5, inside the limit, is left as it is.
  movement->FixedUpdate();
  EXPECT_FLOAT_EQ(body->velocity().y, -20);
  EXPECT_FLOAT_EQ(body->velocity().x, 1);
  body->SetVelocity({0, -19.5f});
  movement->FixedUpdate();
  EXPECT_FLOAT_EQ(body->velocity().y, -19.5f);
  // A long fall never goes faster.
  body->SetVelocity({0, 0});
  // Falling speeds are negative, so the fastest one is the minimum. At 9.81, 200 frames or about
  // 3.3 s would reach nearly -33 without the cap.
  float fastest = 0;
  for (int i = 0; i < 200; ++i) {
    Frame();
    fastest = std::min(fastest, body->velocity().y);
  }
  // The bound leaves room for one 0.02 s step of gravity after the cap: -20 - 9.81 * 0.02 is about
  // -20.196.
  EXPECT_GE(fastest, -20.0f - 9.81f * 0.02f - 1e-3f);
}

TEST_F(MovementTest, ControlTypeSwitchesArrowsAndJoystick) {
  auto* controls = Ui("ControlType")->GetComponent<TypeControlManager>();
  controls->ArrowLeft = Ui("PlayerControls/LeftArrow");
  controls->ArrowRight = Ui("PlayerControls/RightArrow");
  controls->Joystick = Ui("PlayerControls/Joystick");
  controls->JumpButton = Ui("PlayerControls/Jump");
  auto* dropdown = Ui("ControlType")->GetComponent<engine::Dropdown>();
  auto* stick = controls->Joystick->GetComponent<engine::RectTransform>();
  auto* jump = controls->JumpButton->GetComponent<engine::RectTransform>();
  const engine::Rect jumpHome = jump->ScreenRect();
  auto apart = [](const engine::Rect& a, const engine::Rect& b) { return !a.Overlaps(b); };

  dropdown->SetValue(2);  // the drop-down's own event
  EXPECT_FALSE(controls->ArrowLeft->activeSelf());
  EXPECT_TRUE(controls->Joystick->activeSelf());
  EXPECT_EQ(stick->anchorMin.x, 1);
  EXPECT_EQ(stick->anchoredPosition.x, controls->JoystickRight.x);
  // The jump button goes to the other side, where the arrows were.
  EXPECT_TRUE(apart(jump->ScreenRect(), stick->ScreenRect()));
  // Mirrored across the 1280 wide screen: a button from x 1100 to 1200 would go to 80 to 180, the
  // old right edge giving the new left one.
  EXPECT_NEAR(jump->ScreenRect().x, 1280 - jumpHome.xMax(), 1e-3);
  EXPECT_NEAR(jump->ScreenRect().y, jumpHome.y, 1e-3);

  controls->ControlChangeStart(1);
  EXPECT_EQ(dropdown->value(), 1);
  EXPECT_EQ(stick->anchorMin.x, 0);
  EXPECT_EQ(stick->anchoredPosition.x, controls->JoystickLeft.x);
  EXPECT_EQ(jump->ScreenRect(), jumpHome);
  EXPECT_TRUE(apart(jump->ScreenRect(), stick->ScreenRect()));

  controls->ControlChangeStart(7);  // unknown: nothing changes
  EXPECT_TRUE(controls->Joystick->activeSelf());
  controls->ControlChangeStart(0);
  EXPECT_TRUE(controls->ArrowRight->activeSelf());
  EXPECT_FALSE(controls->Joystick->activeSelf());
}

TEST_F(MovementTest, ArrowsAndJumpHeldWithTwoFingers) {
  EXPECT_TRUE(Input::multiTouchEnabled());
  // SDL gives finger positions as fractions of the window, so screen points are divided by its
  // 1280 x 720 size. The finger id ties an up event to its down event, which lets one finger lift
  // while the other stays.
  auto finger = [](Uint32 type, SDL_FingerID id, engine::Vector2 at) {
    SDL_Event e{};
    e.type = type;
    e.tfinger.touchId = 1;
    e.tfinger.fingerId = id;
    e.tfinger.x = at.x / 1280;
    e.tfinger.y = at.y / 720;
    Input::HandleEvent(e);
  };
  const engine::Vector2 right =
      Ui("PlayerControls/RightArrow")->GetComponent<engine::RectTransform>()->ScreenCenter();
  const engine::Vector2 jump =
      Ui("PlayerControls/Jump")->GetComponent<engine::RectTransform>()->ScreenCenter();
  finger(SDL_FINGERDOWN, 1, right);
  Frame();
  EXPECT_EQ(movement->direction, RunDirection::Right);
  finger(SDL_FINGERDOWN, 2, jump);
  Frame();
  EXPECT_TRUE(movement->isJumping);
  EXPECT_TRUE(movement->isSwimmingUp);
  EXPECT_EQ(movement->direction, RunDirection::Right);
  finger(SDL_FINGERUP, 2, jump);
  Frame();
  EXPECT_FALSE(movement->isSwimmingUp);
  EXPECT_EQ(movement->direction, RunDirection::Right);
  finger(SDL_FINGERUP, 1, right);
  Frame();
  EXPECT_EQ(movement->direction, RunDirection::None);

  // With multi-touch off, the second finger goes nowhere.
  Input::SetMultiTouchEnabled(false);
  finger(SDL_FINGERDOWN, 3, right);
  Frames(20);
  finger(SDL_FINGERDOWN, 4, jump);
  Frame();
  EXPECT_FALSE(movement->isSwimmingUp);
}

}  // namespace
}  // namespace player_test
