// Items are conserved: random sequences of transfers between the inventory,
// the crafting panels, a chest and a furnace, crafts, recipe changes, closes,
// pauses, saves and time passing never make or lose an item, except what a
// craft turns into its result and the fuel a furnace lights.

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <random>
#include <string>
#include <vector>

#include "data/BakeRecipe.h"
#include "data/FuelObject.h"
#include "data/GameDatabase.h"
#include "data/Item.h"
#include "data/Tool.h"
#include "inventory/AdvancedCraftingManager.h"
#include "inventory/BakeSlotItemManager.h"
#include "inventory/BakedSlotItemManager.h"
#include "inventory/ChestGUIManager.h"
#include "inventory/ChestItemManager.h"
#include "inventory/ChestManager.h"
#include "inventory/CraftingSlotDropManager.h"
#include "inventory/DroppedItem.h"
#include "inventory/DroppedItemsManager.h"
#include "inventory/FuelSlotItemManager.h"
#include "inventory/FurnaceGUIManager.h"
#include "inventory/FurnaceManager.h"
#include "inventory/ItemManager.h"
#include "inventory/NewInventoryManager.h"
#include "inventory/NormalCraftingManager.h"
#include "inventory/OpenAdvancedCrafting.h"
#include "inventory/SlotDropManager.h"
#include "mobs/MobSpawner.h"
#include "platform/app/FrameRunner.h"
#include "platform/core/Random.h"
#include "platform/input/Input.h"
#include "platform/ui/PointerEventData.h"
#include "support/WorldTestSupport.h"
#include "world/SaveWorld.h"
#include "world/WorldFormat.h"

namespace {

using Totals = std::map<const Item*, long>;

// What differs, by item name.
std::string Difference(const Totals& now, const Totals& expected) {
  std::string out;
  std::map<std::string, std::pair<long, long>> both;
  // Indexing creates a missing entry with zeros, so an item found on one side only is still
  // reported, for example "Stick: 0 held, 4 expected; ".
  for (const auto& [item, n] : now) both[item->name].first = n;
  for (const auto& [item, n] : expected) both[item->name].second = n;
  for (const auto& [name, n] : both)
    if (n.first != n.second)
      out += name + ": " + std::to_string(n.first) + " held, " + std::to_string(n.second) +
             " expected; ";
  return out;
}

// Keeps a ledger, `expected`, beside the real game. Step makes a random move, Craft and Frames
// book the changes that are allowed, and the test compares the ledger with a fresh count from
// Everything after each step. The parameter is the seed, both for the engine's random numbers and
// for the choice of moves, so a failing run can be repeated.
class ConservationTest : public ::testing::TestWithParam<unsigned> {
 protected:
  void SetUp() override { engine::Log::SetEchoToStderr(false); }
  void TearDown() override {
    // The scene goes first, so that whatever it logs while being torn down stays quiet too.
    game.reset();
    engine::Log::SetEchoToStderr(true);
  }

  void Open() {
    New_WorldJSON w = *ReadWorld(StartingWorldText()).record;
    // Adds a crafting table and an empty furnace to the starting world, which has to bring the
    // chest itself; the ASSERT below checks that all three were found.
    w.blocks->push_back({"Crafting Table", -0.5f, 0.5f, 0});
    FurnaceJSON empty;
    empty.x_pos = -1;
    empty.y_pos = 0.5f;
    w.furnaces->push_back(empty);
    dir.Write("_WorldData_0.dat", WriteWorld(w));
    dir.prefs().SetInt("world_index", 0);
    engine::Input::Reset();
    // Seeded before the scene is built, so random draws made while it loads repeat as well. The
    // world file and the index also have to be in place by then.
    engine::Random::Seed(GetParam());
    game = std::make_unique<TestScene>("Brumora");
    ASSERT_TRUE(*game);

    Frames(3);
    // Mobs bring items of their own when they die: none come here.
    if (MobSpawner* spawner = MobSpawner::mobSpawner.get()) {
      spawner->CancelAllInvokes();
      spawner->SetEnabled(false);
    }
    inventory = NewInventoryManager::inventoryManager.get();
    save = game->Find<SaveWorld>();
    db = GameDatabase::gameDatabase.get();
    // Blocks are told apart by their component, not by name or position. With several of a kind
    // the last one is kept, and Everything would count that one alone, so the world should hold
    // one of each.
    for (const auto& child : game->scene().Find("Blocks")->children()) {
      if (auto* c = child->GetComponent<ChestManager>()) chest = c;
      if (auto* f = child->GetComponent<FurnaceManager>()) furnace = f;
      if (auto* t = child->GetComponent<OpenAdvancedCrafting>()) table = t;
    }
    ASSERT_TRUE(inventory && save && db && chest && furnace && table);
    // Items a bake turns into one another count as one kind (wood, coal ore and
    // coal are one), so baking changes no total.
    for (const BakeRecipe* r : db->bakeRecipeDatabase) {
      // Joins two kinds by linking the end of one chain to the end of the other. If wood to coal
      // comes first, coal links to wood; coal ore to coal then links wood to coal ore, and all
      // three end at coal ore. The test for a != b keeps an item from linking to itself, which
      // would make Raw loop forever.
      const Item* a = Raw(r->slotItem);
      const Item* b = Raw(r->BakedItem);
      if (a != b) raw[b] = a;
    }
    // Stacks near their limit, so moves split them.
    for (auto [name, amount] : std::vector<std::pair<const char*, int>>{{"WoodenPlank", 40},
                                                                        {"Stick", 20},
                                                                        {"Cobblestone", 40},
                                                                        {"Sand", 20},
                                                                        {"Wood", 12},
                                                                        {"Coal", 6},
                                                                        {"Iron Ore", 6},
                                                                        {"Iron Ingot", 60},
                                                                        {"Glass", 62},
                                                                        {"Stone", 61},
                                                                        {"Gravel", 10},
                                                                        {"Dirt", 30}})
      inventory->addItemToInventory(Named(name), amount);
  }

  const Item* Named(const char* name) { return db->FindItemByName(std::string(name)); }
  const Item* Raw(const Item* item) const {
    // Follows the links to the item that stands for the whole kind. An item without a link stands
    // for itself.
    for (auto it = raw.find(item); it != raw.end(); it = raw.find(item)) item = it->second;
    return item;
  }
  // A tool's amount is its durability: it counts as one.
  void Count(Totals& t, const Item* item, int amount) const {
    // Empty slots add no entry at all, so they cannot make two totals look different.
    if (!item || amount <= 0) return;
    t[Raw(item)] += dynamic_cast<const Tool*>(item) ? 1 : amount;
  }

  engine::Entity* Panel() const { return inventory->SidePanel(); }
  // The slots of the panel that is open now; the list is empty when there is no panel or it has no
  // crafting slots.
  std::vector<CraftingSlotDropManager*> CraftingSlots() const {
    std::vector<CraftingSlotDropManager*> out;
    if (engine::Entity* p = Panel())
      for (auto* slot : p->GetComponentsInChildren<CraftingSlotDropManager>()) out.push_back(slot);
    return out;
  }

  // Counts each place an item can rest in once. The chest and the furnace are read from their own
  // records and not from the stacks in an open panel, which show the same items and would count
  // them twice.
  Totals Everything() {
    Totals t;
    for (const auto& slot : inventory->slots)
      Count(t, slot->slotItemManager->item, slot->slotItemManager->amount);
    // A slot that is not marked real holds nothing of the player's, even if its stack has an item
    // set, so it is left out.
    for (CraftingSlotDropManager* slot : CraftingSlots())
      if (slot->isRealItem) Count(t, slot->items()->item, slot->items()->amount);
    for (const ChestSlotData& record : chest->slots) Count(t, record.item, record.amount);
    // Raw items are stored as a number only; the recipe tells which item they are. Fuel works the
    // same way through its fuel object.
    if (furnace->bake_recipe) Count(t, furnace->bake_recipe->slotItem, furnace->rawItemCount);
    if (furnace->fuel) Count(t, furnace->fuel->fuelItem, furnace->fuelCount);
    Count(t, furnace->bakedItem, furnace->finalItemCount);
    // An entity waiting to be destroyed is still among the children. Its items have already gone
    // elsewhere or expired, so counting it would show them twice.
    for (const auto& child : DroppedItemsManager::manager->entity()->children())
      if (!child->destroyPending())
        if (const auto* d = child->GetComponent<DroppedItem>()) Count(t, d->item, d->amount);
    std::erase_if(t, [](const auto& kv) { return kv.second == 0; });
    return t;
  }

  // Frames of game time; a fuel item lit in one of them leaves the totals, and
  // so does a dropped item whose time is up.
  void Frames(int n, float dt = 1.0f / 60) {
    for (int i = 0; i < n; ++i) {
      // Burning lowers fuelLeft, so a rise across one frame means that a new fuel item was lit.
      // The frames have to be run one at a time for this to be seen.
      const float before = furnace ? furnace->fuelLeft : 0;
      // Items due to expire are noted before the frame, because afterwards they may be gone and
      // their contents unreadable. They are booked as lost only if the reference has turned empty,
      // so one that survives the frame costs nothing.
      std::vector<std::pair<engine::Ref<DroppedItem>, Totals>> ageing;
      if (DroppedItemsManager* drops = DroppedItemsManager::manager.get())
        for (const auto& child : drops->entity()->children())
          if (auto* d = child->GetComponent<DroppedItem>(); d && d->timeLetfToDestroy <= dt) {
            Totals lost;
            Count(lost, d->item, d->amount);
            ageing.emplace_back(d, lost);
          }
      frames.Frame(&game->scene(), dt);
      // The furnace pointer is still null during the first frames that Open runs.
      if (furnace && furnace->fuelLeft > before) {
        // The item was taken from the fuel stack, which Everything counts, while the one now
        // burning is not counted anywhere. One is therefore taken off its kind.
        --expected[Raw(furnace->currentFuel->fuelItem)];
        ++lit;
      }
      for (const auto& [d, lost] : ageing)
        if (!d)
          for (const auto& [item, count] : lost) expected[item] -= count;
    }
  }

  // Every stack that may be dragged, and every slot entity a stack may be dropped on.
  std::vector<ItemManager*> Sources() {
    std::vector<ItemManager*> out;
    // The inventory's stacks have to come first, as PanelStacks cuts them off by their number.
    for (const auto& slot : inventory->slots) out.push_back(slot->slotItemManager.get());
    for (CraftingSlotDropManager* slot : CraftingSlots()) out.push_back(slot->items());
    if (engine::Entity* p = Panel()) {
      if (auto* gui = p->GetComponent<ChestGUIManager>())
        for (const auto& slot : gui->slots) out.push_back(slot.get());
      if (auto* gui = p->GetComponent<FurnaceGUIManager>())
        out.insert(out.end(), {gui->ingSlot1.get(), gui->ingSlot2.get(), gui->FinalSlot.get()});
    }
    return out;
  }
  std::vector<ItemManager*> PanelStacks() {
    std::vector<ItemManager*> all = Sources();
    // Skips the inventory's part of the list. What remains is empty when no panel is open.
    return std::vector<ItemManager*>(all.begin() + long(inventory->slots.size()), all.end());
  }
  std::vector<engine::Entity*> Targets() {
    std::vector<engine::Entity*> out;
    // The drop handlers sit on the slot, which is the parent of the stack's entity, so the targets
    // come in the same order as the sources.
    for (ItemManager* stack : Sources()) out.push_back(stack->entity()->parent());
    return out;
  }
  // Hands the drop straight to the target's components, without a pointer or a frame, so several
  // transfers can happen within one frame. The source may be empty, or be the very stack that lies
  // in the target.
  void Transfer(ItemManager* source, engine::Entity* target) {
    engine::PointerEventData data;
    data.pointerDrag = source->entity();
    // Goes by index and asks for the size each time, so a handler that changes the list of
    // components does not leave a broken iterator behind.
    for (size_t i = 0; i < target->components().size(); ++i) target->components()[i]->OnDrop(data);
  }

  // What the open panel takes, from the inventory, as a player would put it in:
  // each recipe's ingredients, or raw items and fuel.
  void Feed(std::mt19937& random) {
    std::vector<std::pair<engine::Entity*, const Item*>> wants;
    for (CraftingSlotDropManager* slot : CraftingSlots())
      if (!slot->isCraftingSlot && slot->expectedItem)
        wants.emplace_back(slot->entity(), slot->expectedItem);
    std::vector<engine::Entity*> furnaceSlots;
    if (auto* gui = Panel() ? Panel()->GetComponent<FurnaceGUIManager>() : nullptr)
      furnaceSlots = {gui->ingSlot1->entity()->parent(), gui->ingSlot2->entity()->parent()};
    for (const auto& ref : inventory->slots) {
      ItemManager* stack = ref->slotItemManager.get();
      if (!stack->item) continue;
      // The stack's item is read again for each slot: a stack emptied by the first transfer no
      // longer matches, while one with items left can also fill a second slot that wants the same
      // item.
      for (const auto& [slot, item] : wants)
        if (item == stack->item) Transfer(stack, slot);
      // About one stack in four is tried, in either slot, so most of the inventory stays where it
      // is. Unsuitable items are offered too, and the furnace has to turn them away without losing
      // them.
      if (!furnaceSlots.empty() && std::uniform_int_distribution<int>(0, 3)(random) == 0)
        Transfer(stack, furnaceSlots[std::uniform_int_distribution<size_t>(0, 1)(random)]);
    }
  }

  // A craft press: its result in, its ingredients out, when it crafts.
  void Craft(CraftingPanel* panel) {
    CraftingSlotDropManager* output = nullptr;
    // The open panel must have an output slot, since its amount is what shows whether the press
    // crafted.
    for (CraftingSlotDropManager* slot : CraftingSlots())
      if (slot->isCraftingSlot) output = slot;
    const int before = output->isRealItem ? output->items()->amount : 0;
    // Taken before the press, so the booking uses the recipe that was on show when the button was
    // pressed.
    const CraftingRecipeView recipe = panel->CurrentRecipe();
    if (auto* normal = dynamic_cast<NormalCraftingManager*>(panel)) normal->craftButtonPress();
    if (auto* advanced = dynamic_cast<AdvancedCraftingManager*>(panel))
      advanced->craftButtonPress();
    const int after = output->isRealItem ? output->items()->amount : 0;
    // An unchanged output means that the press was refused. Nothing is booked then, so ingredients
    // taken in spite of it would show up as a loss.
    if (after == before) return;
    ASSERT_TRUE(recipe.result);
    ASSERT_EQ(after - before, recipe.resultAmount);
    // The net change of one craft. A recipe that turns 1 of one item into 4 of another gives -1
    // and +4; a tool counts as 1, whatever its durability.
    Totals made;
    Count(made, recipe.result, recipe.resultAmount);
    for (int i = 0; i < 3; ++i)
      if (recipe.ingredient[i]) made[Raw(recipe.ingredient[i])] -= recipe.amount[i];
    for (const auto& [item, n] : made) expected[item] += n;
    ++crafts;
  }

  // One move of a player, chosen at random; the weights favour the moves
  // that get something crafted or baked.
  void Step(std::mt19937& random) {
    // Gives a number from 0 to n - 1, so n must not be 0. With n = 2 it serves as a coin toss.
    auto pick = [&](size_t n) {
      return size_t(std::uniform_int_distribution<size_t>(0, n - 1)(random));
    };
    // The order has to match the weights below, because the drawn index is cast to a Move.
    enum Move {
      kOpen,
      kTable,
      kChest,
      kFurnace,
      kClose,
      kFeed,
      kTransfer,
      kPanelMove,
      kCraft,
      kBrowse,
      kSave,
      kPause,
      kFrames,
      kBake
    };
    // The weights add up to 23, so feeding, either kind of transfer and crafting each come up 3
    // times in 23, and a save once.
    static const std::vector<int> weights = {1, 1, 1, 1, 1, 3, 3, 3, 3, 2, 1, 1, 1, 1};
    const Move move = Move(std::discrete_distribution<int>(weights.begin(), weights.end())(random));
    // Looked up before the inventory may be closed below. That is harmless, as the moves that
    // close it do not use this pointer.
    auto* crafting = Panel() ? Panel()->GetComponent<CraftingPanel>() : nullptr;
    // A tap on a block opens its panel only while the inventory is closed (its
    // mask covers the world): the player closes it first.
    if (move == kTable || move == kChest || move == kFurnace || move == kClose)
      inventory->switchInventory(false);
    switch (move) {
      case kOpen:
        // Does nothing while the inventory is open, so a chest or furnace panel is not swapped for
        // the crafting one.
        if (!inventory->isOpened) {
          inventory->openNormalCrafting();
          inventory->switchInventory(true);
        }
        break;
      case kTable:
        table->OnMouseUp();
        break;
      case kChest:
        chest->OnMouseUp();
        break;
      case kFurnace:
        furnace->OnMouseUp();
        break;
      // The closing was already done above the switch.
      case kClose:
        break;
      case kFeed:
        Feed(random);
        break;
      case kTransfer: {
        const std::vector<ItemManager*> sources = Sources();
        const std::vector<engine::Entity*> targets = Targets();
        // Any stack onto any slot, including an empty stack, a slot onto itself or an item the
        // slot does not take: none of these may change a total.
        Transfer(sources[pick(sources.size())], targets[pick(targets.size())]);
        break;
      }
      case kPanelMove: {
        // Within the panel, or between it and a stack of the same item.
        const std::vector<ItemManager*> panel = PanelStacks();
        if (panel.empty()) break;
        ItemManager* from = panel[pick(panel.size())];
        if (pick(2)) {
          Transfer(from, panel[pick(panel.size())]->entity()->parent());
        } else {
          std::vector<engine::Entity*> same;
          // Picks slots that hold the same item, to merge with, or that are empty.
          for (const auto& slot : inventory->slots)
            if (slot->slotItemManager->item == from->item || !slot->slotItemManager->item)
              same.push_back(slot->entity());
          Transfer(from, same[pick(same.size())]);
        }
        break;
      }
      case kCraft:
        if (crafting) Craft(crafting);
        break;
      case kBrowse:
        if (crafting) crafting->changeRecipe(pick(2) ? 1 : -1);
        // The advanced panel also switches its type half the time. The cast gives null when no
        // crafting panel is open.
        if (auto* advanced = dynamic_cast<AdvancedCraftingManager*>(crafting); advanced && pick(2))
          advanced->changeType(pick(2) ? 1 : -1);
        break;
      case kSave:
        EXPECT_TRUE(save->Save());
        break;
      case kPause:  // to the background and back: two saves
        game->scene().BroadcastPause(true);
        game->scene().BroadcastPause(false);
        break;
      case kFrames:
        // Between 1 and 30 frames, half a second at most.
        Frames(int(pick(30)) + 1);
        break;
      case kBake:  // long enough for a bake
        // Five seconds of game time in ten long frames. Frames still books at most one lit fuel
        // item for each of them.
        Frames(10, 0.5f);
        break;
    }
    // Now and then two moves fall into one frame (a drop and a close, say).
    if (pick(3)) Frames(1);
  }

  // Declared before the scene and so destroyed after it: the world's directory outlives the game
  // that uses it.
  WorldTestDir dir;
  std::unique_ptr<TestScene> game;
  engine::FrameRunner frames;
  NewInventoryManager* inventory = nullptr;
  SaveWorld* save = nullptr;
  GameDatabase* db = nullptr;
  ChestManager* chest = nullptr;
  FurnaceManager* furnace = nullptr;
  OpenAdvancedCrafting* table = nullptr;
  // Links an item to another one of its kind, as filled in by Open and followed by Raw.
  std::map<const Item*, const Item*> raw;
  // What the world should hold, by kind. Once the test has set the starting count, Craft and
  // Frames alone change its amounts; any other difference is a failure.
  Totals expected;
  int crafts = 0, lit = 0;
};

TEST_P(ConservationTest, NoSequenceOfMovesMakesOrLosesAnItem) {
  Open();
  std::mt19937 random(GetParam());
  // Taken after Open, so whatever the world and the starting stacks hold is the baseline.
  expected = Everything();
  int baked = 0;
  for (int step = 0; step < 1500; ++step) {
    const int output = furnace->finalItemCount;
    Step(random);
    // A rise in the output stack shows that a bake has finished. Taking items out only lowers it
    // and is not counted.
    if (furnace->finalItemCount > output) ++baked;
    // Using up the last of an item leaves an entry of 0 here, while a fresh count has no entry at
    // all. The maps would then compare as different although nothing is wrong.
    std::erase_if(expected, [](const auto& kv) { return kv.second == 0; });
    const Totals now = Everything();
    // Checked after every step, so a failure names the move that caused it; step and seed are
    // enough to run the sequence again.
    ASSERT_TRUE(now == expected) << "step " << step << ", seed " << GetParam() << ": "
                                 << Difference(now, expected);
  }
  // The sequences did something worth checking.
  EXPECT_GT(crafts, 0);
  // Without these checks a run in which every move was refused would pass, having tested nothing.
  EXPECT_GT(lit + baked, 0);
}

INSTANTIATE_TEST_SUITE_P(Seeds, ConservationTest, ::testing::Values(1u, 2u, 3u, 4u));

}  // namespace
