#pragma once

#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Object.h"

namespace engine {
class Image;
class Sprite;
}  // namespace engine

// The player's food: the row of food icons, hunger over time, healing while
// well fed and harm while starving.
class FoodManager : public engine::Component {
 public:
  static constexpr int max_food = 20;
  static constexpr float kHungerPeriod = 60;
  static constexpr float kHealPeriod = 5;
  static constexpr int kWellFed = 17;
  static constexpr int kHealAmount = 2;

  int player_food = max_food;
  std::vector<engine::Ref<engine::Image>> food_list;
  const engine::Sprite* full_food_sprite = nullptr;
  const engine::Sprite* hlaf_food_sprite = nullptr;
  const engine::Sprite* blank_sprite = nullptr;

  void Fields(engine::FieldVisitor& v) override;
  void Start() override;

  void AddFood(int food_value);
  int getPlayer_food() const { return player_food; }
  void setPlayer_food(int food);
  void GetHungry();
  void HealPlayerWhenSufficientFood();
  void RemoveHealthWhenZeroFood();
  void UpdateFoodGUI();
  void CheckSituation();

  static FoodManager* Of();
};
