#pragma once

#include <cstdint>

#include "platform/core/Component.h"
#include "platform/core/Object.h"

namespace engine {
class EntityTemplate;
class Text;
}  // namespace engine

// The world's coin balance and the coin shop: the balance label on the game
// interface, a coin for every minute of play, and the shop window with one row
// per catalogue offer.
class PremiumShopManager : public engine::Component {
 public:
  // The buttons of its window, which reach it through its registration.
  static void RegisterButtonOperations();
  // The first live one stays.
  static inline engine::Ref<PremiumShopManager> premium_shop_manager;
  static constexpr float kFirstRowY = -50;
  static constexpr float kRowStep = 90;

  int32_t coin_amount = 0;
  const engine::EntityTemplate* premium_item_prefab = nullptr;
  engine::Ref<engine::Entity> tr_item_selector;
  engine::Ref<engine::Text> coin_amount_text;
  engine::Ref<engine::Entity> premium_shop_window;
  engine::Ref<engine::Entity> Ad_Button;

  void Fields(engine::FieldVisitor& v) override;
  void Awake() override;
  void Start() override;

  int getCoin_amount() const { return coin_amount; }
  void setCoin_amount(int amount);
  // Adds a signed amount; the balance stops at the ends of its range.
  void changeCoin_amount(int amount);
  void UpdateCoinGUI();
  void AddCoinEveryMinute();
  void GenerateItems();
  void OpenPremiumShop();
  void ClosePremiumShop();
  bool isOpen() const;
};
