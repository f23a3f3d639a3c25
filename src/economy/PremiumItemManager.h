#pragma once

#include <cstdint>

#include "platform/core/Component.h"
#include "platform/core/Object.h"

class Item;
class PremiumItem;
namespace engine {
class Image;
class Text;
}  // namespace engine

// One row of the coin shop: what it sells, for how much, how many a lot.
class PremiumItemManager : public engine::Component {
 public:
  // The buttons of its window, which reach it through its registration.
  static void RegisterButtonOperations();
  engine::Ref<engine::Image> item_icon_image;
  engine::Ref<engine::Text> item_name_text;
  engine::Ref<engine::Text> price_text;
  engine::Ref<engine::Text> item_amount_text;
  const Item* item = nullptr;
  int32_t price = 0;
  int32_t item_amount = 0;

  void Fields(engine::FieldVisitor& v) override;

  void SetPremiumItem(const PremiumItem& premium_item);
  // Buys one lot with the shop's coins; nothing happens with too few.
  void BuyItem();
};
