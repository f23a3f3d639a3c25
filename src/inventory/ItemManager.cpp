/*
 * Keeps a slot's item and count in step with the picture, label and durability bar that show them.
 * setAmount, changeAmount and an emptying setItem all end in UpdateAmount, which redraws the slot
 * and also empties it once the count reaches 0. DropStack moves stacks between two slots using
 * these same methods.
 */
#include "inventory/ItemManager.h"

#include <string>

#include "data/Item.h"
#include "data/Tool.h"
#include "platform/core/Entity.h"
#include "platform/core/FieldVisitor.h"
#include "platform/core/Resources.h"
#include "platform/render/Sprite.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

void ItemManager::Fields(engine::FieldVisitor& v) {
  v("item", item);
  v("amount", amount);
  v("canBeSwapped", canBeSwapped);
}

void ItemManager::Awake() {
  // Loaded at creation too, so a loader that fills the slot before its first
  // frame still shows the empty picture correctly.
  blank = engine::Resources::Load<engine::Sprite>("other/blank");
}

void ItemManager::Start() {
  if (!blank) blank = engine::Resources::Load<engine::Sprite>("other/blank");
  // Derives the picture and type from the loaded item. This has to come before UpdateAmount, which
  // picks between label and durability bar by the type.
  setItem(item);
  UpdateAmount();
}

engine::Image* ItemManager::picture() const {
  return entity() ? entity()->GetComponent<engine::Image>() : nullptr;
}

void ItemManager::ShowPicture(const engine::Sprite* sprite) {
  if (engine::Image* image = picture()) image->sprite = sprite;
}

// Null empties the slot completely. A real item leaves the amount as it was, so callers set the
// amount afterwards; that order also lets the redraw use the new type.
void ItemManager::setItem(const Item* newitem) {
  item = newitem;
  if (!newitem) {
    ShowPicture(blank);
    itemType = ItemType::item;
    amount = 0;
    UpdateAmount();
    return;
  }
  ShowPicture(newitem->icon);
  itemType = ItemTypeOf(newitem);
}

void ItemManager::setAmount(int newAmount) {
  amount = newAmount;
  UpdateAmount();
}

void ItemManager::changeAmount(int amountDifference) {
  amount += amountDifference;
  UpdateAmount();
}

bool ItemManager::DropStack(ItemManager& source, ItemManager& target, bool exchange) {
  if (!target.item) {
    target.setItem(source.item);
    target.setAmount(source.amount);
    source.NullifySlot();
    return true;
  }
  if (source.item != target.item) {
    if (!exchange) return false;
    // The target's pair is saved first because the next two calls overwrite it.
    const Item* targetItem = target.item;
    const int targetAmount = target.amount;
    target.setItem(source.item);
    target.setAmount(source.amount);
    source.setItem(targetItem);
    source.setAmount(targetAmount);
    return true;
  }
  // With a limit of 64, a target of 50 and a source of 30, the sum is 80: the target becomes 64
  // and the source keeps 16. A source of 10 fits whole and its slot is emptied.
  const int limit = target.item->stackLimit;
  if (target.amount >= limit) return false;
  const int sum = target.amount + source.amount;
  if (sum > limit) {
    target.setAmount(limit);
    source.setAmount(sum - limit);
  } else {
    target.changeAmount(source.amount);
    source.NullifySlot();
  }
  return true;
}

void ItemManager::NullifySlot() {
  setItem(nullptr);
}

void ItemManager::UpdateAmount() {
  engine::Entity* self = entity();
  engine::Entity* label = self ? self->GetChild(0) : nullptr;
  engine::Entity* bar = self ? self->GetChild(1) : nullptr;
  // Using up the last unit also forgets the item, so a caller that still needs it must read it
  // before lowering the count.
  if (amount <= 0) {
    if (label) label->SetActive(false);
    if (bar) bar->SetActive(false);
    ShowPicture(blank);
    item = nullptr;
    return;
  }
  if (itemType == ItemType::tool) {
    if (label) label->SetActive(false);
    const auto* tool = dynamic_cast<const Tool*>(item);
    const int durability = tool ? tool->durability : 0;
    if (bar) {
      // The bar appears only once the tool is worn: with a durability of 100, an amount of 100
      // hides it and 25 fills a quarter.
      bar->SetActive(amount != durability);
      engine::Entity* fill = bar->GetChild(1);
      engine::Image* fillImage = fill ? fill->GetComponent<engine::Image>() : nullptr;
      // A tool record without durability would divide by zero: show it full.
      if (fillImage) fillImage->fillAmount = durability > 0 ? float(amount) / float(durability) : 1;
    }
    return;
  }
  if (label) {
    label->SetActive(true);
    if (auto* text = label->GetComponent<engine::Text>())
      text->text = amount < 2 ? std::string() : std::to_string(amount);
  }
  if (bar) bar->SetActive(false);
}
