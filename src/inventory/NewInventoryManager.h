#pragma once

#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Math.h"
#include "platform/core/Object.h"

class Item;
class SlotDropManager;
namespace engine {
class EntityTemplate;
}

// The player's inventory: every inventory and hot-bar slot, opening and
// closing the window with its side panel, and the one way items are given to
// the player.
class NewInventoryManager : public engine::Component {
 public:
  static inline engine::Ref<NewInventoryManager> inventoryManager;

  engine::Ref<engine::Entity> additionalContent;
  engine::Ref<engine::Entity> closeButton;
  engine::Ref<engine::Entity> PremiumShopButton;
  engine::Ref<engine::Entity> UI_Mask;
  // The window's title, shown with the close control (not part of the hot bar).
  engine::Ref<engine::Entity> title;
  bool isOpened = false;
  // Hot-bar slots first, in bar order, then the others: the order items fill
  // them and the order they are saved in.
  std::vector<engine::Ref<SlotDropManager>> slots;

  void Fields(engine::FieldVisitor& v) override;
  void Awake() override;
  void Start() override;

  // Stacks onto the same item, then fills the first empty slot with the rest;
  // what does not fit falls into the world at the player. Returns how many
  // did not go into a slot.
  int addItemToInventory(const Item* item, int amount);
  bool canAddItem(const Item* item) const;
  void dropItem(const Item* item, engine::Vector3 pos, int amount);

  void switchInventory();
  void switchInventory(bool openInventory);
  void openNormalCrafting();

  // The side panel under additionalContent, or null (one being destroyed does not count).
  engine::Entity* SidePanel() const;
  // Puts a block's panel beside the inventory from its template, named as the
  // template, in place of any panel there (whose real items come back first).
  engine::Entity* PlaceSidePanel(const engine::EntityTemplate& panelTemplate);
  // The real items of a crafting panel go into the slots, once; a chest or
  // furnace panel holds none (its container keeps them).
  void HandBack(engine::Entity* panel);
  // Closes the inventory when that panel is the one beside it.
  static void Close(const engine::Entity* panel);

 private:
  void ShowSlots(bool open);
  void ShowControls(bool open);
  void ReturnHeldStacks();
  void RemoveSidePanel();
};
