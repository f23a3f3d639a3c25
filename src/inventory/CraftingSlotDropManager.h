#pragma once

#include <cstdint>

#include "inventory/AdditionalSlot.h"
#include "platform/core/Object.h"

class Item;
class ItemManager;
namespace engine {
class Material;
}

// An ingredient or output slot of a crafting panel. While it holds no real
// items it shows, greyed and undraggable, what the recipe wants there; the
// needed item dropped on it becomes real, and so does a crafted result.
class CraftingSlotDropManager : public AdditionalSlot {
 public:
  bool isCraftingSlot = false;  // the output slot: nothing can be dropped onto it
  const Item* expectedItem = nullptr;
  int32_t expectedAmount = 0;
  // The real amount while itemAdded, else expectedAmount.
  int32_t amount = 0;
  bool itemAdded = false;
  engine::Ref<engine::Entity> slot;  // the item entity
  const engine::Material* itemAddedMat = nullptr;
  const engine::Material* itemNotAddedMat = nullptr;

  void Fields(engine::FieldVisitor& v) override;
  void Awake() override;
  void Update() override;
  void OnDrop(engine::PointerEventData& data) override;

  // The drop of source's stack onto this slot.
  void DropFrom(ItemManager* source);
  bool craftCheck();

  // What the current recipe wants here; the display follows at once.
  void Expect(const Item* item, int count);
  // itemAdded and isRealItem move together, so a close, save or pause in the
  // same frame as a drop sees the slot as it is.
  void SetItemAdded(bool added);
  // The slot's upkeep: a slot whose real items are gone shows the need again.
  void Refresh();
  // A crafted result joins the output: the shown result becomes real, or more
  // of it is added.
  void AddCrafted(int craftedAmount);
  // One craft's worth of this ingredient is used up.
  void UseUp();
  // The item entity's real stack, or null.
  ItemManager* items() const;

  void HandBack(NewInventoryManager& inventory) override;
};
