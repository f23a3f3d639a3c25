/*
 * Owns the slots and the side panel, and decides where added items go and what is visible while
 * the window is open or closed. Items fill matching stacks first, then an empty slot, and
 * otherwise land in the world at the player. At most one live side panel hangs under
 * additionalContent, and SidePanel finds it there instead of keeping a separate pointer. Removing
 * a panel follows a fixed order: held stacks return, its slots hand back their items, then it is
 * destroyed.
 */
#include "inventory/NewInventoryManager.h"

#include <vector>

#include "data/Item.h"
#include "data/PlayerManager.h"
#include "data/Tool.h"
#include "inventory/AdditionalSlot.h"
#include "inventory/AdditionalSlotsManager.h"
#include "inventory/DroppedItemsManager.h"
#include "inventory/ItemManager.h"
#include "inventory/ItemMoving.h"
#include "inventory/SlotDropManager.h"
#include "platform/core/EntityTemplate.h"
#include "platform/core/FieldVisitor.h"
#include "platform/core/Log.h"
#include "platform/core/Resources.h"
#include "platform/core/Scene.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"

void NewInventoryManager::Fields(engine::FieldVisitor& v) {
  v("closeButton", closeButton);
  v("PremiumShopButton", PremiumShopButton);
  v("UI_Mask", UI_Mask);
  v("title", title);
  v("slots", slots);
}

void NewInventoryManager::Awake() {
  // The first manager to wake takes the global reference; a later one leaves it alone while that
  // one exists.
  if (!inventoryManager) inventoryManager = this;
  additionalContent = entity()->GetChild(0);
}

void NewInventoryManager::Start() {
  // The window starts closed whatever the template shows.
  if (!isOpened) {
    ShowSlots(false);
    ShowControls(false);
  }
}

// Returns 0 when everything found a slot, otherwise the number of units that did not. Those units
// have normally been dropped at the player already, so a caller must not drop them a second time.
int NewInventoryManager::addItemToInventory(const Item* item, int amount) {
  if (!item || amount <= 0) return 0;
  // A tool's amount is its remaining durability, so topping up would melt two tools into one.
  // Tools go straight to the search for an empty slot.
  if (!dynamic_cast<const Tool*>(item)) {
    for (const auto& slot : slots) {
      if (amount <= 0) return 0;
      ItemManager* s = slot ? slot->slotItemManager.get() : nullptr;
      if (!s || s->item != item) continue;
      // With a limit of 64, a stack of 60 and 10 to add, the sum is 70: the stack becomes 64 and 6
      // go on to the next matching slot.
      const int sum = s->amount + amount;
      if (sum <= item->stackLimit) {
        s->changeAmount(amount);
        amount = 0;
      } else {
        s->setAmount(item->stackLimit);
        amount = sum - item->stackLimit;
      }
    }
  }
  if (amount <= 0) return 0;
  for (const auto& slot : slots) {
    ItemManager* s = slot ? slot->slotItemManager.get() : nullptr;
    if (!s || s->item) continue;
    s->setItem(item);
    s->setAmount(amount);
    return 0;
  }
  engine::Entity* player = PlayerManager::player.get();
  if (!player) {
    engine::Log::Warning("Inventory full and no player to drop ", amount, " ", item->name, " at");
    return amount;
  }
  dropItem(item, player->position(), amount);
  return amount;
}

// Takes no amount: one empty slot or one matching stack below its limit is enough for true, so the
// answer does not promise that a larger amount fits.
bool NewInventoryManager::canAddItem(const Item* item) const {
  if (!item) return false;
  for (const auto& slot : slots) {
    ItemManager* s = slot ? slot->slotItemManager.get() : nullptr;
    if (!s) continue;
    if (!s->item || (s->item == item && s->amount < item->stackLimit)) return true;
  }
  return false;
}

void NewInventoryManager::dropItem(const Item* item, engine::Vector3 pos, int amount) {
  DroppedItemsManager* drops = DroppedItemsManager::manager.get();
  if (!drops) {
    engine::Log::Warning("No dropped-item container: ", amount, " ", item ? item->name : "?",
                         " could not be dropped");
    return;
  }
  drops->dropItem(item, pos, amount);
}

void NewInventoryManager::switchInventory() {
  switchInventory(!isOpened);
}

engine::Entity* NewInventoryManager::SidePanel() const {
  engine::Entity* area = additionalContent.get();
  if (!area) return nullptr;
  // A destroyed panel can remain a child for a while, so those are passed over. This lets
  // PlaceSidePanel remove one panel and add the next in the same call without the old one being
  // found again.
  for (const auto& child : area->children())
    if (!child->destroyPending()) return child.get();
  return nullptr;
}

void NewInventoryManager::ShowSlots(bool open) {
  if (auto* background = entity()->GetComponent<engine::Image>()) background->SetEnabled(open);
  for (const auto& slot : slots) {
    SlotDropManager* s = slot.get();
    if (!s) continue;
    // Bar slots stay on screen when the window closes and only lose the ability to be dragged; the
    // other slots are switched off as whole entities.
    if (s->isBarSlot) {
      ItemManager* itemManager = s->slotItemManager.get();
      ItemMoving* moving = itemManager ? itemManager->GetComponent<ItemMoving>() : nullptr;
      if (moving) moving->SetEnabled(open);
    } else {
      s->entity()->SetActive(open);
    }
  }
}

void NewInventoryManager::ShowControls(bool open) {
  if (engine::Entity* e = UI_Mask.get()) e->SetActive(open);
  if (engine::Entity* e = closeButton.get()) e->SetActive(open);
  if (engine::Entity* e = PremiumShopButton.get()) e->SetActive(open);
  if (engine::Entity* e = title.get()) e->SetActive(open);
}

void NewInventoryManager::ReturnHeldStacks() {
  engine::Scene* s = scene();
  engine::Entity* layer = s ? s->Find("DraggedItem") : nullptr;
  if (!layer) return;
  // Collected before anything moves, because ReturnHome changes the parent and with it the list of
  // children being walked.
  std::vector<engine::Ref<ItemMoving>> held;
  for (const auto& child : layer->children())
    if (auto* moving = child->GetComponent<ItemMoving>()) held.emplace_back(moving);
  for (const auto& moving : held)
    if (moving) moving->ReturnHome();
}

void NewInventoryManager::HandBack(engine::Entity* panel) {
  // Only a panel with an AdditionalSlotsManager has slots to hand back; for other panels this does
  // nothing.
  auto* manager = panel ? panel->GetComponent<AdditionalSlotsManager>() : nullptr;
  if (!manager) return;
  for (const auto& ref : manager->additionalSlots)
    if (AdditionalSlot* slot = ref.get()) slot->HandBack(*this);
}

void NewInventoryManager::RemoveSidePanel() {
  engine::Entity* panel = SidePanel();
  if (!panel) return;
  // A stack still held by the finger goes home first, so a panel's items are
  // where the hand-back looks for them.
  ReturnHeldStacks();
  HandBack(panel);
  panel->scene()->Destroy(panel);
}

engine::Entity* NewInventoryManager::PlaceSidePanel(const engine::EntityTemplate& panelTemplate) {
  engine::Entity* area = additionalContent.get();
  if (!area) return nullptr;
  // One panel at a time: a second one would be neither handed back nor saved.
  RemoveSidePanel();
  engine::Entity* panel = engine::Instantiate(panelTemplate, area);
  if (!panel) return nullptr;
  // The panel carries the name of the template's root, which is also the name the automation dump
  // prints for it.
  panel->SetName(panelTemplate.root().name);
  if (auto* rect = panel->GetComponent<engine::RectTransform>()) rect->anchoredPosition = {0, 0};
  panel->SetLocalScale({1, 1, 1});
  return panel;
}

// Closes the window only if the given panel is the one now showing, so a call from a panel already
// replaced leaves its successor open.
void NewInventoryManager::Close(const engine::Entity* panel) {
  NewInventoryManager* inventory = inventoryManager.get();
  if (panel && inventory && inventory->SidePanel() == panel) inventory->switchInventory(false);
}

void NewInventoryManager::switchInventory(bool openInventory) {
  // Stacks go home while their slots are still active, before ShowSlots switches off slots and
  // dragging. RemoveSidePanel asks for the same again, since it is also reached from
  // PlaceSidePanel, where no such step came before.
  if (!openInventory) ReturnHeldStacks();
  ShowSlots(openInventory);
  // Real items of the side panel go back into the slots before it goes.
  if (!openInventory) RemoveSidePanel();
  ShowControls(openInventory);
  isOpened = openInventory;
}

void NewInventoryManager::openNormalCrafting() {
  engine::Entity* area = additionalContent.get();
  // A panel already in place is kept, so this does not replace a chest or furnace panel. If the
  // template cannot be loaded, no panel is added and the window can still open without one.
  if (!area || SidePanel()) return;
  const auto* tmpl =
      engine::Resources::Load<engine::EntityTemplate>("InventoryTypes/InventoryCrafting");
  if (tmpl) PlaceSidePanel(*tmpl);
}
