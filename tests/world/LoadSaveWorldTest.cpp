#include <gtest/gtest.h>

#include <climits>
#include <limits>

#include "support/WorldTestSupport.h"
#include "blocks/BlockManager.h"
#include "camera/SmoothCamera2D.h"
#include "data/Block.h"
#include "data/GameDatabase.h"
#include "data/Item.h"
#include "data/Mob.h"
#include "data/Tool.h"
#include "data/PlayerManager.h"
#include "inventory/AdditionalSlot.h"
#include "inventory/AdditionalSlotsManager.h"
#include "inventory/ItemManager.h"
#include "inventory/NewInventoryManager.h"
#include "inventory/SlotDropManager.h"
#include "simulation/DayCycle.h"
#include "world/LoadWorld.h"
#include "world/ReturnToMenu.h"
#include "world/SaveWorld.h"
#include "world/WorldFormat.h"
#include "world/WorldNotices.h"
#include "world/WorldSession.h"
#include "platform/core/EntityTemplate.h"
#include "platform/core/Resources.h"
#include "platform/render/Camera.h"
#include "platform/ui/Text.h"

namespace {

// A world with a record of every kind, in the exact text form.
New_WorldJSON RichWorld() {
  New_WorldJSON w;
  w.player = PlayerJSON{2.5f, 3.25f, "Steve", 17, 12, 99, 1.5f, 2, 1, 6.5f, -1, 4.5f};
  w.settings =
      SettingsJSON{0.3f, 0.6f, 0.25f, 1, true, true, 2, DayCycleJSON{77.25f, false, 0.125f}};
  w.blocks = std::vector<BlockJSON>{{"Grass", 0, 0, 0},
                                    {"Dirt", 0, -0.5f, 0},
                                    {"Coal Ore", 0.5f, -0.5f, 0},
                                    {"WoodenPlankWall", 1, 0, 0.5f},
                                    {"Torch", 1.5f, 0.5f, 0}};
  std::vector<SlotJSON> chest(18);
  chest[0] = {"Apple", 3};
  chest[5] = {"Iron Pickaxe", 120};
  w.chests = std::vector<ChestJSON>{{chest, -1, 0.5f, 0}, {std::vector<SlotJSON>(18), -2, 0.5f, 0}};
  FurnaceJSON f{"Iron Ore", 2,     "Iron Ingot", 1,    3.5f, "Coal", 4,
                "Coal",     1.25f, true,         true, 2,    0.5f,   0};
  w.furnaces = std::vector<FurnaceJSON>{f};
  std::vector<SlotJSON> slots(36);
  slots[0] = {"Stone Sword", 88};
  slots[3] = {"Dirt", 64};
  slots[35] = {"Torch", 7};
  w.slots = slots;
  w.droppedItems = std::vector<DroppedItemJSON>{{"Stick", 0.25f, 1, 0, 45.5f, 2}};
  w.liquids = std::vector<LiquidJSON>{{"Water", 3, 0, 0, true, 0, 0, true, 0, 0},
                                      {"Water", 3.5f, 0, 0, false, 1, 1, false, 3, 0}};
  w.mobs = std::vector<MobJSON>{{"Pig", 4, 1, 0, 7}, {"Zombie", -4, 1, 0, 20}};
  return w;
}

// Dropped items land up to 0.4 to either side of where they were saved each
// time they are loaded; within that, put them back where the file had them.
std::string SameDroppedPlaces(const std::string& saved, const New_WorldJSON& original) {
  New_WorldJSON w = *ReadWorld(saved).record;
  if (w.droppedItems->size() == original.droppedItems->size())
    for (size_t i = 0; i < w.droppedItems->size(); ++i) {
      float& x = (*w.droppedItems)[i].x_pos;
      const float want = (*original.droppedItems)[i].x_pos;
      if (x >= want - 0.4f && x <= want + 0.4f) x = want;
    }
  return WriteWorld(w);
}

// Whether any text on screen reads exactly this.
bool Shows(engine::Scene& scene, const std::string& message) {
  for (const auto& root : scene.roots())
    for (engine::Text* t : root->GetComponentsInChildren<engine::Text>(true))
      if (t->text == message) return true;
  return false;
}

class LoadSaveWorldTest : public ::testing::Test {
 protected:
  void SetUp() override { engine::Log::SetEchoToStderr(false); }
  void TearDown() override { engine::Log::SetEchoToStderr(true); }

  void OpenWorld(int n, const std::string& text) {
    dir.Write(File(n), text);
    OpenExisting(n);
  }
  void OpenExisting(int n) {
    dir.prefs().SetInt("world_index", n);
    game = std::make_unique<TestScene>("Brumora");
    ASSERT_TRUE(*game);
    // The loader puts the player at z 0 and the camera at z -10 whatever they were.
    PlayerManager::player->SetPosition({9, 9, 5});
    engine::Camera* camera = engine::Camera::main();
    camera->entity()->SetPosition({9, 9, -3});
    // The first frame: the loader runs. The camera and the day's clock are
    // held where the file put them (the camera would start to follow the
    // player, the clock to run), so a save writes what was read.
    camera->GetComponent<SmoothCamera2D>()->SetEnabled(false);
    DayCycle::dayCycle->SetEnabled(false);
    game->Frame();
    save = game->Find<SaveWorld>();
    ASSERT_TRUE(save);
  }
  static std::string File(int n) { return "_WorldData_" + std::to_string(n) + ".dat"; }
  engine::Entity* Blocks() const { return game->scene().Find("Blocks"); }

  WorldTestDir dir;
  std::unique_ptr<TestScene> game;
  SaveWorld* save = nullptr;
};

TEST_F(LoadSaveWorldTest, LoadsEveryRecordAndSavesTheSameFileTwice) {
  const std::string text = WriteWorld(RichWorld());
  OpenWorld(2, text);
  engine::Entity* player = PlayerManager::player.get();
  EXPECT_EQ(player->position(), engine::Vector3(1.5f, 2, 0));
  engine::Camera* camera = engine::Camera::main();
  EXPECT_EQ(camera->entity()->position(), engine::Vector3(2.5f, 3.25f, -10));
  EXPECT_EQ(camera->orthographicSize, 6.5f);
  EXPECT_EQ(PlayerManager::playerManager->playmode, Playmodes::creative);

  // Blocks in file order, then chests, then furnaces, each from its template
  // (the torch leans on the furnace at its right, as its placement would have it).
  const char* names[] = {"Grass", "Dirt",  "Coal Ore", "WoodenPlankWall",
                         "Torch", "Chest", "Chest",    "Furnace"};
  const char* templates[] = {"Grass", "Dirt",  "Coal Ore", "WoodenPlankWall", "Torches/TorchLeft",
                             "Chest", "Chest", "Furnace"};
  ASSERT_EQ(Blocks()->childCount(), 8u);
  for (size_t i = 0; i < 8; ++i) {
    engine::Entity* e = Blocks()->GetChild(i);
    EXPECT_EQ(e->name(), names[i]);
    ASSERT_TRUE(e->GetComponent<BlockManager>());
    EXPECT_EQ(e->GetComponent<BlockManager>()->block->name, names[i]);
    const auto* tmpl =
        engine::Resources::Load<engine::EntityTemplate>(std::string("Prefabs/") + templates[i]);
    EXPECT_EQ(e->eulerAngles(), tmpl->rotation()) << names[i];
  }
  EXPECT_EQ(Blocks()->GetChild(3)->position(), engine::Vector3(1, 0, 0.5f));
  EXPECT_EQ(Blocks()->GetChild(7)->position(), engine::Vector3(2, 0.5f, 0));

  ASSERT_TRUE(save->Save());
  const std::string saved = dir.Read(File(2));
  EXPECT_EQ(SameDroppedPlaces(saved, RichWorld()), text);
  ASSERT_TRUE(save->Save());
  EXPECT_EQ(dir.Read(File(2)), saved);
  EXPECT_FALSE(dir.Has(File(2) + ".backup"));
}

TEST_F(LoadSaveWorldTest, SavesWhatChangedAndOnlyIntoItsOwnFile) {
  const std::string other = WriteWorld(RichWorld());
  dir.Write(File(0), other);
  OpenWorld(1, StartingWorldText());
  PlayerManager::player->SetPosition({-3.5f, 7.25f, 0});
  Blocks()->scene()->Destroy(Blocks()->GetChild(0));  // broken this frame: not saved
  ASSERT_TRUE(save->Save());
  game->Frame();
  const New_WorldJSON saved = *ReadWorld(dir.Read(File(1))).record;
  const New_WorldJSON start = *ReadWorld(StartingWorldText()).record;
  EXPECT_EQ(saved.player->x_pos_player, -3.5f);
  EXPECT_EQ(saved.player->y_pos_player, 7.25f);
  EXPECT_EQ(saved.blocks->size(), start.blocks->size() - 1);
  EXPECT_EQ(*saved.chests, *start.chests);
  EXPECT_EQ(dir.Read(File(0)), other);
}

TEST_F(LoadSaveWorldTest, PauseQuitAndTheLeaveButtonSave) {
  OpenWorld(0, StartingWorldText());
  auto savedX = [&] { return ReadWorld(dir.Read(File(0))).record->player->x_pos_player; };
  PlayerManager::player->SetPosition({1, 2, 0});
  game->scene().BroadcastPause(true);
  EXPECT_EQ(savedX(), 1);
  PlayerManager::player->SetPosition({2, 2, 0});
  game->scene().BroadcastPause(false);
  EXPECT_EQ(savedX(), 2);
  PlayerManager::player->SetPosition({3, 2, 0});
  game->scene().BroadcastQuit();
  EXPECT_EQ(savedX(), 3);
  ReturnToMenu* leave = game->Find<ReturnToMenu>();
  ASSERT_TRUE(leave);
  ASSERT_TRUE(leave->save);
  PlayerManager::player->SetPosition({4, 2, 0});
  leave->OnClickMainMenu();
  EXPECT_EQ(savedX(), 4);
}

TEST_F(LoadSaveWorldTest, ASourceCellIsSavedWithoutASourcePosition) {
  New_WorldJSON w = RichWorld();
  (*w.liquids)[0].source_x_pos = 5;
  (*w.liquids)[0].source_y_pos = 6;
  OpenWorld(0, WriteWorld(w));
  ASSERT_TRUE(save->Save());
  const New_WorldJSON saved = *ReadWorld(dir.Read(File(0))).record;
  EXPECT_EQ((*saved.liquids)[0].source_x_pos, 0);
  EXPECT_EQ((*saved.liquids)[0].source_y_pos, 0);
  EXPECT_EQ((*saved.liquids)[1], (*w.liquids)[1]);
}

TEST_F(LoadSaveWorldTest, AWorldThatCannotBeOpenedIsNeverWrittenOver) {
  New_WorldJSON noMobs = RichWorld();
  noMobs.mobs.reset();
  New_WorldJSON noDay = RichWorld();
  noDay.settings->day_settings.reset();
  const std::pair<const char*, std::optional<std::string>> cases[] = {
      {"missing", std::nullopt},
      {"empty", ""},
      {"not json", "{\"player\":{"},
      {"wrong type", "{\"player\":[1,2]}"},
      {"null", "null"},
      {"no mobs", WriteWorld(noMobs)},
      {"no day cycle", WriteWorld(noDay)},
  };
  for (const auto& [label, text] : cases) {
    SCOPED_TRACE(label);
    game.reset();
    std::filesystem::remove(dir.Path(File(4)));
    if (text) dir.Write(File(4), *text);
    OpenExisting(4);
    EXPECT_EQ(Blocks()->childCount(), 0u);
    EXPECT_TRUE(Shows(game->scene(), WorldNotices::WorldNotOpenedText(4)));
    EXPECT_FALSE(save->Save());
    game->scene().BroadcastPause(true);
    game->scene().BroadcastQuit();
    if (text)
      EXPECT_EQ(dir.Read(File(4)), *text);
    else
      EXPECT_FALSE(dir.Has(File(4)));
  }
}

TEST_F(LoadSaveWorldTest, UnknownRecordsAreLeftOutAndTheOriginalIsKeptOnce) {
  New_WorldJSON w = RichWorld();
  w.blocks->insert(w.blocks->begin() + 1, BlockJSON{"Marble", 9, 9, 0});
  w.blocks->push_back(BlockJSON{std::nullopt, 8, 8, 0});
  w.mobs->push_back(MobJSON{"Dragon", 0, 0, 0, 100});
  w.droppedItems->push_back(DroppedItemJSON{"Unobtainium", 0, 0, 0, 5, 1});
  const std::string original = WriteWorld(w);
  OpenWorld(3, original);
  EXPECT_EQ(Blocks()->childCount(), 8u);

  ASSERT_TRUE(save->Save());
  EXPECT_EQ(dir.Read(File(3) + ".backup"), original);
  EXPECT_EQ(SameDroppedPlaces(dir.Read(File(3)), RichWorld()), WriteWorld(RichWorld()));
  ASSERT_TRUE(save->Save());
  EXPECT_FALSE(dir.Has(File(3) + ".backup.1"));

  // A later visit with its own unknown records never replaces the first backup.
  game.reset();
  dir.Write(File(3), original);
  OpenExisting(3);
  ASSERT_TRUE(save->Save());
  EXPECT_EQ(dir.Read(File(3) + ".backup.1"), original);
}

// A file may hold numbers the game cannot use. Each gets a usable value (or
// its record is left out when it can be nowhere), the world opens, and the
// file as it was is kept beside it. A dropped item at a null position used to
// abort the game on every open.
TEST_F(LoadSaveWorldTest, NumbersTheGameCannotUseAreRepairedAndTheOriginalKept) {
  const float nan = std::numeric_limits<float>::quiet_NaN();
  const float inf = std::numeric_limits<float>::infinity();
  New_WorldJSON bad = RichWorld();
  PlayerJSON& p = *bad.player;
  p.x_pos_player = nan;              // -> the spawn point
  p.x_pos_camera = nan;              // -> the player
  p.camera_size = 0;                 // -> the usual zoom
  p.health = INT_MAX;                // -> 20
  p.food = INT_MIN;                  // -> 0
  bad.settings->audio_volume = nan;  // -> 1
  bad.settings->GUI_Scale = 7;       // -> 1
  bad.settings->day_settings->T = inf;
  bad.settings->day_settings->world_time = -50;  // -> 0: the phase still ends
  bad.blocks->push_back({"Dirt", nan, 0, 0});
  (*(*bad.chests)[0].slots)[0].amount = -3;       // Apple: emptied
  (*(*bad.chests)[0].slots)[5].amount = 1000000;  // Iron Pickaxe: its durability
  (*bad.slots)[3].amount = INT_MAX;               // Dirt: a stack
  (*bad.slots)[4] = {"Unobtainium", 5};
  (*bad.furnaces)[0].raw_item_amount = -2;
  (*bad.furnaces)[0].fuel_left = nan;
  (*bad.droppedItems)[0].x_pos = nan;
  bad.droppedItems->push_back({"Stick", 0, 0, 0, 5, 0});
  (*bad.mobs)[0].health = 999;
  bad.mobs->push_back({"Zombie", nan, 1, 0, 20});
  bad.liquids->push_back({"Water", 4, 0, 0, false, 1, 1, false, nan, 0});
  const std::string original = WriteWorld(bad);
  ASSERT_NE(original.find("null"), std::string::npos);
  OpenWorld(3, original);

  New_WorldJSON want = RichWorld();
  PlayerJSON& q = *want.player;
  q.x_pos_player = q.x_pos_camera = q.x_pos_spawn_point;
  q.y_pos_player = q.y_pos_camera = q.y_pos_spawn_point;
  q.camera_size = 5;
  q.health = 20;
  q.food = 0;
  want.settings->audio_volume = 1;
  want.settings->GUI_Scale = 1;
  want.settings->day_settings->T = 1;
  want.settings->day_settings->world_time = 0;
  (*(*want.chests)[0].slots)[0] = {};
  const Item* pickaxe = GameDatabase::gameDatabase->FindItemByName(std::string("Iron Pickaxe"));
  (*(*want.chests)[0].slots)[5].amount = dynamic_cast<const Tool*>(pickaxe)->durability;
  (*want.slots)[3].amount = 64;
  (*want.furnaces)[0].raw_item_amount = 0;
  (*want.furnaces)[0].fuel_left = 0;
  (*want.droppedItems)[0].x_pos = q.x_pos_player;
  (*want.droppedItems)[0].y_pos = q.y_pos_player;
  (*want.mobs)[0].health = GameDatabase::gameDatabase->FindMobByName(std::string("Pig"))->healths;

  EXPECT_EQ(PlayerManager::player->position(), engine::Vector3(-1, 4.5f, 0));
  EXPECT_EQ(engine::Camera::main()->orthographicSize, 5);
  ASSERT_TRUE(save->Save());
  EXPECT_EQ(SameDroppedPlaces(dir.Read(File(3)), want), WriteWorld(want));
  EXPECT_EQ(dir.Read(File(3) + ".backup"), original);
}

// The file's blocks come back as they are and where they are in its order:
// the rules that decide where a bed or a sapling may go are for the
// player's taps, not for a world that holds one already.
TEST_F(LoadSaveWorldTest, ReopeningPlacesExactlyWhatTheFileHoldsInFileOrder) {
  New_WorldJSON w = RichWorld();
  // The sapling on grass used to move to the end of the list; the bed, whose
  // right-hand cell the dirt takes, was refused as a tap would be; the torch
  // leans on the stairs at its left.
  w.blocks = std::vector<BlockJSON>{{"Grass", 0, 0, 0},
                                    {"Sapling", 0, 0.5f, 0},
                                    {"Bed", 1, 0.5f, 0},
                                    {"Dirt", 1.5f, 0.5f, 0},
                                    {"WoodplankStairsLeft", 2.5f, 0.5f, 0},
                                    {"Torch", 3, 0.5f, 0},
                                    {"Stone", 2.5f, 0, 0},
                                    {"Stone", 3.5f, 0, 0}};
  const std::string text = WriteWorld(w);
  OpenWorld(0, text);
  game->Frame();
  game->Frame();
  ASSERT_TRUE(save->Save());
  EXPECT_EQ(*ReadWorld(dir.Read(File(0))).record->blocks, *w.blocks);
  EXPECT_EQ(Blocks()->childCount(), w.blocks->size() + 3);  // two chests and a furnace
  EXPECT_FALSE(dir.Has(File(0) + ".backup"));
}

TEST_F(LoadSaveWorldTest, InventorySlotsComeFromTheFileInOrder) {
  const Item* apple = nullptr;
  auto slotOf = [](size_t i) {
    return NewInventoryManager::inventoryManager->slots[i]->slotItemManager.get();
  };
  {
    // Fewer records than slots: the rest keep what the scene gave them.
    New_WorldJSON w = RichWorld();
    w.slots = std::vector<SlotJSON>{{"Dirt", 5}, {std::nullopt, 0}};
    dir.Write(File(0), WriteWorld(w));
    dir.prefs().SetInt("world_index", 0);
    game = std::make_unique<TestScene>("Brumora");
    apple = GameDatabase::gameDatabase->FindItemByName(std::string("Apple"));
    slotOf(1)->setItem(apple);
    slotOf(1)->setAmount(1);
    slotOf(5)->setItem(apple);
    slotOf(5)->setAmount(2);
    game->Frame();
    EXPECT_EQ(slotOf(0)->item->name, "Dirt");
    EXPECT_EQ(slotOf(0)->amount, 5);
    EXPECT_EQ(slotOf(1)->item, nullptr);
    EXPECT_EQ(slotOf(5)->item, apple);
    EXPECT_EQ(slotOf(5)->amount, 2);
  }
  // More records than slots: the extra ones are left out, the original kept.
  New_WorldJSON w = RichWorld();
  const size_t count = NewInventoryManager::inventoryManager->slots.size();
  w.slots = std::vector<SlotJSON>(count + 4, SlotJSON{"Apple", 1});
  game.reset();
  OpenWorld(1, WriteWorld(w));
  for (size_t i = 0; i < count; ++i) EXPECT_EQ(slotOf(i)->item, apple);
  ASSERT_TRUE(save->Save());
  EXPECT_EQ(ReadWorld(dir.Read(File(1))).record->slots->size(), count);
  EXPECT_EQ(dir.Read(File(1) + ".backup"), WriteWorld(w));
}

TEST_F(LoadSaveWorldTest, ItemsInAnOpenCraftingPanelReachTheFileOnce) {
  OpenWorld(0, StartingWorldText());
  NewInventoryManager* inventory = NewInventoryManager::inventoryManager.get();
  ASSERT_TRUE(inventory);
  inventory->switchInventory(true);
  inventory->openNormalCrafting();
  engine::Entity* panel = inventory->SidePanel();
  ASSERT_TRUE(panel);
  auto* slots = panel->GetComponent<AdditionalSlotsManager>();
  ASSERT_TRUE(slots && slots->additionalSlots.size() >= 2);
  const Item* stick = GameDatabase::gameDatabase->FindItemByName(std::string("Stick"));
  auto put = [&](size_t k, int amount) {
    AdditionalSlot* slot = slots->additionalSlots[k].get();
    auto* items = slot->entity()->GetChild(0)->GetComponent<ItemManager>();
    items->setItem(stick);
    items->setAmount(amount);
    slot->isRealItem = true;
  };
  put(0, 3);
  put(1, 2);
  auto sticks = [&](const std::vector<SlotJSON>& list) {
    int n = 0;
    for (const SlotJSON& s : list)
      if (s.itemName == "Stick") n += s.amount;
    return n;
  };
  game->scene().BroadcastPause(true);  // to the background and back: two saves
  game->scene().BroadcastPause(false);
  EXPECT_EQ(sticks(*ReadWorld(dir.Read(File(0))).record->slots), 5);
  inventory->switchInventory(false);
  game->Frame();
  int held = 0;
  for (const auto& slot : inventory->slots)
    if (slot->slotItemManager->item == stick) held += slot->slotItemManager->amount;
  EXPECT_EQ(held, 5);
  ASSERT_TRUE(save->Save());
  EXPECT_EQ(sticks(*ReadWorld(dir.Read(File(0))).record->slots), 5);
}

}  // namespace
