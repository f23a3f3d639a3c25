/*
 * Runs one crafting slot as a display with two states: a preview of what the recipe wants, or a
 * real stack of it. Expect sets the want, and Refresh, run every frame and around the other
 * operations, brings the shown stack, its look and its draggability in line with itemAdded. Drops,
 * crafted results, consumption and hand-back change the stack or the flag, then leave Refresh to
 * settle the rest.
 */
#include "inventory/CraftingSlotDropManager.h"

#include "data/Item.h"
#include "inventory/ItemManager.h"
#include "inventory/ItemMoving.h"
#include "inventory/NewInventoryManager.h"
#include "platform/core/Entity.h"
#include "platform/core/FieldVisitor.h"
#include "platform/core/Resources.h"
#include "platform/render/Material.h"
#include "platform/ui/Image.h"

void CraftingSlotDropManager::Fields(engine::FieldVisitor& v) {
  AdditionalSlot::Fields(v);
  v("isCraftingSlot", isCraftingSlot);
  v("slot", slot);
}

void CraftingSlotDropManager::Awake() {
  if (!slot) slot = entity()->GetChild(0);
  itemAddedMat = engine::Resources::Load<engine::Material>("other/CraftAdd");
  itemNotAddedMat = engine::Resources::Load<engine::Material>("other/CraftNotAdd");
}

ItemManager* CraftingSlotDropManager::items() const {
  engine::Entity* e = slot.get();
  return e ? e->GetComponent<ItemManager>() : nullptr;
}

void CraftingSlotDropManager::SetItemAdded(bool added) {
  itemAdded = added;
  isRealItem = added;
}

void CraftingSlotDropManager::Update() {
  Refresh();
}

void CraftingSlotDropManager::Refresh() {
  ItemManager* shown = items();
  if (!shown) return;
  // Everything dragged out, used up, or another recipe: the need shows again.
  if (shown->item != expectedItem || !expectedItem) {
    // The flag falls before the item is replaced, so the branch below writes the wanted count over
    // whatever was left.
    SetItemAdded(false);
    shown->setItem(expectedItem);
  }
  const engine::Material* look = itemAdded ? itemAddedMat : itemNotAddedMat;
  if (auto* picture = shown->GetComponent<engine::Image>(); picture && look)
    picture->color = look->Apply(engine::Color{}, 0);
  if (itemAdded) {
    amount = shown->amount;
  } else {
    amount = expectedAmount;
    if (shown->amount != expectedAmount || !expectedItem) shown->setAmount(expectedAmount);
  }
  // Only a real stack can be dragged; the preview would otherwise hand out free items.
  if (auto* moving = shown->GetComponent<ItemMoving>()) moving->SetEnabled(itemAdded);
  isRealItem = itemAdded;
}

// A real stack of a different item is overwritten by the Refresh here, not returned, so HandBack
// has to run before the recipe changes.
void CraftingSlotDropManager::Expect(const Item* item, int count) {
  expectedItem = item;
  expectedAmount = count;
  Refresh();
}

bool CraftingSlotDropManager::craftCheck() {
  Refresh();
  // A slot with nothing expected passes, so a recipe with fewer than three ingredients can be
  // ready. With a want of 3, a real stack of 2 fails and one of 3 passes.
  return (itemAdded && amount >= expectedAmount) || !expectedItem;
}

void CraftingSlotDropManager::OnDrop(engine::PointerEventData& data) {
  DropFrom(ItemMoving::DroppedStack(data));
}

void CraftingSlotDropManager::DropFrom(ItemManager* source) {
  if (isCraftingSlot) return;
  ItemManager* target = items();
  if (!source || !target || source == target || !source->item || source->item != expectedItem)
    return;
  Refresh();
  if (itemAdded) {
    // With a limit of 64, dropping 30 onto 50 gives 80: the target fills to 64 and the source
    // keeps 16.
    const int limit = expectedItem->stackLimit;
    const int sum = source->amount + target->amount;
    if (sum > limit) {
      target->setAmount(limit);
      source->setAmount(sum - limit);
    } else {
      target->changeAmount(source->amount);
      source->setAmount(0);
    }
  } else {
    SetItemAdded(true);
    // The preview's count is replaced, not added to: 10 dropped on a preview of 3 makes 10.
    target->setAmount(source->amount);
    source->setAmount(0);
  }
  // A container's slot as the source keeps its record in step.
  source->UpdateSlot();
  Refresh();
}

void CraftingSlotDropManager::AddCrafted(int craftedAmount) {
  ItemManager* shown = items();
  if (!shown || !expectedItem) return;
  // Earlier results may have been dragged out since the last frame; this settles which branch
  // applies.
  Refresh();
  if (itemAdded) {
    shown->changeAmount(craftedAmount);
  } else {
    SetItemAdded(true);
    shown->setItem(expectedItem);
    shown->setAmount(expectedAmount);
  }
  Refresh();
}

void CraftingSlotDropManager::UseUp() {
  ItemManager* shown = items();
  if (!shown || !expectedItem) return;
  // The count is taken without another test, so craftCheck must have passed first. A stack used up
  // here turns back into the preview in the Refresh that follows.
  shown->changeAmount(-expectedAmount);
  Refresh();
}

void CraftingSlotDropManager::HandBack(NewInventoryManager& inventory) {
  ItemManager* shown = items();
  if (!shown) return;
  if (isRealItem) {
    // The finger may still hold the stack: it goes home and can no longer be dropped.
    if (auto* moving = shown->GetComponent<ItemMoving>(); moving && moving->IsHeld())
      moving->ReturnHome();
    inventory.addItemToInventory(shown->item, shown->amount);
  }
  SetItemAdded(false);
  // Shown as the need again now, not a frame later: nothing handed back can be
  // dragged out a second time.
  shown->setItem(expectedItem);
  shown->setAmount(expectedAmount);
  Refresh();
}
