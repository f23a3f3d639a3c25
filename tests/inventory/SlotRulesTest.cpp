/*
 * Checks how stacks fill, move, merge and show in inventory slots, by calling the inventory and
 * its slots directly. Put sets a slot's item and amount, an operation such as addItemToInventory
 * or DropFrom runs, and Contents, Slot or Dropped read the result back. Two tests run tables of
 * cases over the same slots, so each case first sets the slots it depends on. A recording slot
 * plays the part of a container, to show which virtual methods a drop calls on its source.
 */
#include <string>
#include <vector>

#include "InventoryFixture.h"
#include "platform/render/Sprite.h"
#include "platform/ui/Image.h"
#include "platform/ui/PointerEventData.h"
#include "platform/ui/Text.h"

using namespace inventory_test;

namespace {

// A container slot: counts the write-backs and virtual changes the drop rules make.
class RecordingItemManager : public ItemManager {
 public:
  // One count for each override below. setAmount and NullifySlot still call the base, so the slot
  // changes as usual, while UpdateSlot does nothing but count.
  int updates = 0, amounts = 0, nullified = 0;
  void UpdateSlot() override { ++updates; }
  void setAmount(int a) override {
    ++amounts;
    ItemManager::setAmount(a);
  }
  void NullifySlot() override {
    ++nullified;
    ItemManager::NullifySlot();
  }
};

}  // namespace

TEST_F(InventoryTest, AddingStacksFillsTheFirstEmptySlotAndDropsTheRest) {
  const Content none{nullptr, 0};
  struct Case {
    const char* what;
    std::vector<Content> before;
    const Item* item;
    int amount;
    std::vector<Content> after;
  };
  // Worked through: 70 dirt plus 5 is cut to 64, and 6 + 5 = 11 go on to the empty slot. Ten dirt
  // onto stacks of 60 and 62 fill in 4 and 2, and the last 4 start a new stack.
  const std::vector<Case> cases = {
      {"tops up stacks in order",
       {{&dirt, 60}, {&dirt, 30}},
       &dirt,
       10,
       {{&dirt, 64}, {&dirt, 36}}},
      {"a new item takes the first empty slot, even above the limit",
       {{&stone, 3}, none},
       &dirt,
       100,
       {{&stone, 3}, {&dirt, 100}}},
      {"an overfull stack is cut to the limit and the rest carried on",
       {{&dirt, 70}, none},
       &dirt,
       5,
       {{&dirt, 64}, {&dirt, 11}}},
      {"stacks before empty slots", {none, {&dirt, 10}}, &dirt, 5, {none, {&dirt, 15}}},
      {"spills over several stacks",
       {{&dirt, 60}, {&dirt, 62}, none},
       &dirt,
       10,
       {{&dirt, 64}, {&dirt, 64}, {&dirt, 4}}},
      {"tools never stack", {{&pickaxe, 60}, none}, &pickaxe, 60, {{&pickaxe, 60}, {&pickaxe, 60}}},
      {"nothing for no amount", {{&dirt, 5}, none}, &dirt, 0, {{&dirt, 5}, none}},
      {"nothing for a negative amount", {{&dirt, 5}, none}, &dirt, -3, {{&dirt, 5}, none}},
      {"nothing for no item", {none, none}, nullptr, 4, {none, none}},
  };
  for (const Case& c : cases) {
    // Slots past the ones a case lists must be emptied too, or stacks from the case before would
    // take part.
    for (size_t i = 0; i < inventory->slots.size(); ++i) Put(i, nullptr, 0);
    for (size_t i = 0; i < c.before.size(); ++i) Put(i, c.before[i].first, c.before[i].second);
    inventory->addItemToInventory(c.item, c.amount);
    EXPECT_EQ(Contents(c.after.size()), c.after) << c.what;
    EXPECT_TRUE(Dropped().empty()) << c.what;
  }
}

TEST_F(InventoryTest, AFullInventoryDropsTheRestAtThePlayerAndLosesNothing) {
  player->SetPosition({3, 2, 0});
  FillWithStone();
  // The single dirt stack has room for 4, so 6 of the 10 fall to the ground.
  Put(5, &dirt, 60);
  inventory->addItemToInventory(&dirt, 10);
  EXPECT_EQ(Slot(5)->amount, 64);
  const std::vector<DroppedItem*> dropped = Dropped();
  ASSERT_EQ(dropped.size(), 1u);
  EXPECT_EQ(dropped[0]->item, &dirt);
  EXPECT_EQ(dropped[0]->amount, 6);
  EXPECT_EQ(dropped[0]->entity()->name(), "Dirt_dropped");
  // The drop may lie up to 0.4 to either side of the player in x; the small extra allows for float
  // rounding.
  EXPECT_NEAR(dropped[0]->entity()->position().x, 3, 0.4f + 1e-5f);
  EXPECT_FLOAT_EQ(dropped[0]->entity()->position().y, 2);
}

TEST_F(InventoryTest, RoomIsAnEmptySlotOrTheSameItemBelowItsLimit) {
  EXPECT_TRUE(inventory->canAddItem(&dirt));
  FillWithStone();
  EXPECT_FALSE(inventory->canAddItem(&dirt));
  EXPECT_FALSE(inventory->canAddItem(&stone));
  Put(20, &dirt, 63);
  EXPECT_TRUE(inventory->canAddItem(&dirt));
  Put(20, &dirt, 64);
  EXPECT_FALSE(inventory->canAddItem(&dirt));
  // A tool's amount is its durability, far above its limit of 1: no room beside it.
  Put(20, &pickaxe, 60);
  EXPECT_FALSE(inventory->canAddItem(&pickaxe));
  Put(35, nullptr, 0);
  EXPECT_TRUE(inventory->canAddItem(&pickaxe));
}

TEST_F(InventoryTest, DropRulesMoveSwapMergeOrRefuse) {
  const Content none{nullptr, 0};
  struct Case {
    const char* what;
    Content source, target;
    bool swappable;
    Content sourceAfter, targetAfter;
  };
  const std::vector<Case> cases = {
      {"onto an empty slot the whole stack moves", {&dirt, 40}, none, false, none, {&dirt, 40}},
      {"different items without swapping stay",
       {&dirt, 5},
       {&stone, 7},
       false,
       {&dirt, 5},
       {&stone, 7}},
      {"different items swap when allowed", {&dirt, 5}, {&stone, 7}, true, {&stone, 7}, {&dirt, 5}},
      {"a merge above the limit leaves the rest",
       {&dirt, 40},
       {&dirt, 50},
       false,
       {&dirt, 26},
       {&dirt, 64}},
      {"a merge within the limit empties the source",
       {&dirt, 10},
       {&dirt, 20},
       false,
       none,
       {&dirt, 30}},
      {"nothing onto a full stack", {&dirt, 40}, {&dirt, 64}, true, {&dirt, 40}, {&dirt, 64}},
      {"an empty source changes nothing", none, {&stone, 7}, true, none, {&stone, 7}},
  };
  auto* target = inventory->slots[1].get();
  for (const Case& c : cases) {
    Put(0, c.source.first, c.source.second);
    Put(1, c.target.first, c.target.second);
    // Whether a swap is allowed is decided by the source's flag, so the case sets it there and
    // leaves the target's alone.
    Slot(0)->canBeSwapped = c.swappable;
    target->DropFrom(Slot(0));
    EXPECT_EQ(Contents(2), (std::vector<Content>{c.sourceAfter, c.targetAfter})) << c.what;
  }
  // Source and target are the same slot here, so a merge would count the 9 dirt twice; the drop
  // must change nothing.
  Put(1, &dirt, 9);
  target->DropFrom(Slot(1));
  EXPECT_EQ(Slot(1)->amount, 9) << "a drop onto its own slot";

  // Something that is not an item entity dropped onto a slot.
  engine::PointerEventData data;
  data.pointerDrag = inventory->entity();
  target->OnDrop(data);
  data.pointerDrag = nullptr;
  target->OnDrop(data);
  EXPECT_EQ(Slot(1)->amount, 9);
}

TEST_F(InventoryTest, AContainerSlotAsSourceIsWrittenBackThroughItsOverrides) {
  engine::Entity* chestSlot = scene.CreateEntity("Chest Slot");
  auto* chest = chestSlot->AddComponent<RecordingItemManager>();
  chest->setItem(&dirt);
  chest->setAmount(40);
  // The setup call above was counted as well, so the count starts again from zero.
  chest->amounts = 0;
  Put(3, &dirt, 50);
  // 50 + 40 is 90: 64 stay here and 26 go back to the chest through one setAmount and one
  // UpdateSlot.
  inventory->slots[3]->DropFrom(chest);
  EXPECT_EQ(Slot(3)->amount, 64);
  EXPECT_EQ(chest->amount, 26);
  EXPECT_EQ(chest->amounts, 1);
  EXPECT_EQ(chest->updates, 1);

  Put(4, nullptr, 0);
  // The whole stack moves this time, so the source is emptied through NullifySlot. updates is a
  // running count: one for the last drop and one for this.
  inventory->slots[4]->DropFrom(chest);
  EXPECT_EQ(Slot(4)->amount, 26);
  EXPECT_EQ(chest->nullified, 1);
  EXPECT_EQ(chest->updates, 2);
  EXPECT_EQ(chest->item, nullptr);
}

TEST_F(InventoryTest, TheSlotShowsCountsAndAWornToolsBar) {
  Frame();
  ItemManager* s = Slot(0);
  // Children are found by position: the count label first, the bar second, and inside the bar the
  // fill is the second child.
  engine::Entity* label = s->entity()->GetChild(0);
  engine::Entity* bar = s->entity()->GetChild(1);
  auto* text = label->GetComponent<engine::Text>();
  auto* fill = bar->GetChild(1)->GetComponent<engine::Image>();
  auto* picture = s->entity()->GetComponent<engine::Image>();

  Put(0, &dirt, 1);
  EXPECT_TRUE(label->activeSelf());
  // A single item shows no number, yet its label stays active with an empty text.
  EXPECT_EQ(text->text, "");
  EXPECT_FALSE(bar->activeSelf());
  s->changeAmount(4);
  EXPECT_EQ(text->text, "5");
  EXPECT_EQ(s->itemType, ItemType::block);

  Put(0, &pickaxe, 60);
  EXPECT_EQ(s->itemType, ItemType::tool);
  EXPECT_FALSE(label->activeSelf());
  EXPECT_FALSE(bar->activeSelf()) << "an unworn tool shows no bar";
  // amount is written directly here, and UpdateAmount then brings the bar in line: 60 - 15 = 45,
  // three quarters full.
  s->amount -= 15;
  s->UpdateAmount();
  EXPECT_FALSE(label->activeSelf());
  EXPECT_TRUE(bar->activeSelf());
  EXPECT_FLOAT_EQ(fill->fillAmount, 45.0f / 60.0f);

  // Used up: the slot empties and shows the empty picture.
  s->setAmount(0);
  EXPECT_EQ(s->item, nullptr);
  EXPECT_FALSE(bar->activeSelf());
  EXPECT_FALSE(label->activeSelf());
  ASSERT_NE(picture->sprite, nullptr);
  EXPECT_EQ(picture->sprite->name, "blank");

  Put(0, &stick, 2);
  EXPECT_EQ(s->itemType, ItemType::item);
  s->setItem(nullptr);
  EXPECT_EQ(s->amount, 0);
  EXPECT_FALSE(label->activeSelf());
}
