#pragma once

#include <cstdint>

#include "data/ItemType.h"
#include "platform/core/Component.h"

class Item;
namespace engine {
class Image;
class Sprite;
}  // namespace engine

// The slot itself: the item entity under a slot entity, holding what lies in
// the slot. Child 0 is the amount label, child 1 the durability bar whose own
// child 1 is the bar's fill. For a tool, amount is its remaining durability.
class ItemManager : public engine::Component {
 public:
  const Item* item = nullptr;
  ItemType itemType = ItemType::item;
  int32_t amount = 0;
  bool canBeSwapped = false;
  const engine::Sprite* blank = nullptr;

  void Fields(engine::FieldVisitor& v) override;
  void Awake() override;
  void Start() override;

  void setItem(const Item* newitem);
  virtual void setAmount(int amount);
  void changeAmount(int amountDifference);
  int getAmount() const { return amount; }
  const Item* GetItem() const { return item; }
  virtual void NullifySlot();
  // A container slot writes itself back to its container here.
  virtual void UpdateSlot() {}
  void UpdateAmount();

  // The drop rules every slot shares: onto an empty slot the whole stack
  // moves; onto another item the two exchange when `exchange` allows; onto
  // the same item it tops the target up to its stack limit. False when
  // nothing changed (a refused exchange, a full target).
  static bool DropStack(ItemManager& source, ItemManager& target, bool exchange);

 private:
  engine::Image* picture() const;
  void ShowPicture(const engine::Sprite* sprite);
};
