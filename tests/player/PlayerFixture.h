/*
 * Builds a playable scene around the real player template and steps it frame by frame for the
 * tests derived from it. SetUp fills the canvas from templates, creates the player, and then links
 * the hearts, food icons and death screen to the player's components. Tests place blocks and the
 * player by hand and then run the scene with Frame, Frames or Seconds. The component pointers
 * refer to parts of that scene and are set anew for each test.
 */
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "blocks/BlockManager.h"
#include "data/Block.h"
#include "data/GUITouchingManager.h"
#include "data/PlayerManager.h"
#include "inventory/DroppedItemsManager.h"
#include "platform/app/FrameRunner.h"
#include "platform/core/Entity.h"
#include "platform/core/EntityTemplate.h"
#include "platform/core/Random.h"
#include "platform/core/Resources.h"
#include "platform/core/Scene.h"
#include "platform/core/Time.h"
#include "platform/input/Input.h"
#include "platform/physics/BoxCollider2D.h"
#include "platform/physics/Physics2D.h"
#include "platform/physics/Rigidbody2D.h"
#include "platform/render/Animator.h"
#include "platform/render/Camera.h"
#include "platform/render/Screen.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasScaler.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Toggle.h"
#include "player/FoodManager.h"
#include "player/HealthManager.h"
#include "player/PlayerMovement.h"
#include "player/SleepScript.h"

namespace player_test {

// The real player template and its interface templates on a 1280 x 720
// canvas, a camera, the dropped-item container, and blocks placed by hand.
class PlayerTest : public ::testing::Test {
 protected:
  // Order matters: the first Load needs the resource root, the interface templates need the
  // canvas, and the links at the end need both the player and the interface. The fixed seed gives
  // each test the same random sequence.
  void SetUp() override {
    engine::Resources::SetRoot(std::string(BRUMORA_TEST_ASSETS) + "/resources");
    engine::Screen::SetSize(1280, 720);
    engine::Input::Reset();
    engine::Time::Reset();
    engine::Random::Seed(3);
    engine::Scene::SetActive(&scene);

    engine::Entity* cam = scene.CreateEntity("Main Camera");
    cam->SetTag("MainCamera");
    cam->SetPosition({0, 0, -10});
    cam->AddComponent<engine::Camera>();
    scene.CreateEntity("GUITouchingManager")->AddComponent<GUITouchingManager>();
    canvas = scene.CreateEntity("Canvas");
    canvas->AddComponent<engine::Canvas>();
    canvas->AddComponent<engine::CanvasScaler>();
    engine::Instantiate(*Load("Prefabs/UI/InventoryWindow"), canvas);
    for (const char* hud : {"Hearts", "Food", "Controls", "ControlType", "DeathScreen"})
      engine::Instantiate(*Load(std::string("Prefabs/UI/Player/") + hud), canvas);
    engine::Instantiate(*Load("Prefabs/UI/Notices/Popup"), canvas);
    engine::Entity* drops = scene.CreateEntity("DroppedItems");
    drops->AddComponent<DroppedItemsManager>()->dropPrefab = Load("Prefabs/DroppedItem");

    player = engine::Instantiate(*Load("Prefabs/Player"), {0, 0, 0}, {}, nullptr, &scene);
    movement = player->GetComponent<PlayerMovement>();
    health = player->GetComponent<HealthManager>();
    food = player->GetComponent<FoodManager>();
    sleeper = player->GetComponent<SleepScript>();
    body = player->GetComponent<engine::Rigidbody2D>();
    // The animator sits on the player's first child, unlike the other components.
    animator = player->GetChild(0)->GetComponent<engine::Animator>();
    // What the game scene wires from the interface.
    for (int i = 0; i < 10; ++i) {
      health->hearths.emplace_back(
          Ui("PlayerHearts/Heart " + std::to_string(i))->GetComponent<engine::Image>());
      food->food_list.emplace_back(
          Ui("PlayerFood/Food " + std::to_string(i))->GetComponent<engine::Image>());
    }
    health->DeathScreen = Ui("DeathScreen");
    health->keep_items_option = Ui("DeathScreen/KeepItems");
    health->keep_items_toggle = Ui("DeathScreen/KeepItems")->GetComponent<engine::Toggle>();
    // A missing part fails here with a fatal check, and GoogleTest then skips the test body but
    // still runs TearDown.
    ASSERT_TRUE(movement && health && food && sleeper && body && animator);
  }
  // The active scene, input and multi-touch are shared by the whole process, so what one test
  // changes would reach the next. The active scene is cleared while the scene member still exists.
  void TearDown() override {
    engine::Scene::SetActive(nullptr);
    engine::Input::Reset();
    engine::Input::SetMultiTouchEnabled(true);
  }

  static const engine::EntityTemplate* Load(const std::string& path) {
    // The check is non-fatal because GoogleTest's fatal checks work only in functions that return
    // void; a failed load is reported with its reason and null goes back to the caller.
    const auto* t = engine::Resources::Load<engine::EntityTemplate>(path);
    EXPECT_NE(t, nullptr) << path << ": " << engine::Resources::LastError(path);
    return t;
  }
  engine::Entity* Ui(const std::string& path) {
    engine::Entity* e = canvas->Find(path);
    EXPECT_NE(e, nullptr) << path;
    return e;
  }

  // A 0.5 x 0.5 level block; with a record, a block component holding it.
  engine::Entity* Block(engine::Vector2 at, int layer = 9, const std::string& name = "Stone",
                        const ::Block* record = nullptr) {
    // The position is the block's centre, so a block at y 0.25 stands on ground at 0.
    engine::Entity* e = scene.CreateEntity(name);
    e->SetLayer(layer);
    e->SetPosition({at.x, at.y, 0});
    e->AddComponent<engine::BoxCollider2D>()->size = {0.5f, 0.5f};
    if (record) e->AddComponent<BlockManager>()->block = record;
    return e;
  }
  // A floor of blocks whose top is at y = 0, from x0 to x1.
  void Floor(float x0, float x1, float top = 0, int layer = 9) {
    // x0 and x1 are the centres of the end blocks: Floor(-3, 3) lays 13 blocks covering -3.25 to
    // 3.25. The 1e-3 keeps rounding from losing the last one.
    for (float x = x0; x <= x1 + 1e-3f; x += 0.5f) Block({x, top - 0.25f}, layer);
  }
  // Puts the player's feet at y.
  void StandAt(float x, float feet) { player->SetPosition({x, feet + 0.45f, 0}); }

  void Frame(float dt = 1.0f / 60.0f) { frames.Frame(&scene, dt); }
  void Frames(int n, float dt = 1.0f / 60.0f) {
    for (int i = 0; i < n; ++i) Frame(dt);
  }
  // Adding 0.5 rounds to the nearest whole frame, where plain truncation could lose one.
  void Seconds(float s) { Frames(int(s * 60 + 0.5f)); }

  engine::Scene scene{"Brumora"};
  engine::Entity* canvas = nullptr;
  engine::Entity* player = nullptr;
  PlayerMovement* movement = nullptr;
  HealthManager* health = nullptr;
  FoodManager* food = nullptr;
  SleepScript* sleeper = nullptr;
  engine::Rigidbody2D* body = nullptr;
  engine::Animator* animator = nullptr;
  engine::FrameRunner frames;  // the game's own frame order
};

}  // namespace player_test
