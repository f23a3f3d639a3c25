#pragma once

#include <cstdint>

#include "platform/core/Component.h"
#include "platform/core/Object.h"

class BakeRecipe;
class FuelObject;
class Item;
namespace engine {
class EntityTemplate;
class Sprite;
}  // namespace engine

// On the furnace block: the raw, fuel and output stacks and the burning and
// baking clocks, which run on game time whether or not the panel is open.
class FurnaceManager : public engine::Component {
 public:
  static constexpr float kBakingTime = 4.9f;

  const BakeRecipe* bake_recipe = nullptr;
  const Item* bakedItem = nullptr;
  int32_t rawItemCount = 0;
  int32_t finalItemCount = 0;
  const FuelObject* fuel = nullptr;
  int32_t fuelCount = 0;  // waiting, not counting the one burning
  const BakeRecipe* currentbake_recipe = nullptr;
  const FuelObject* currentFuel = nullptr;
  const engine::Sprite* FurnaceOn = nullptr;
  const engine::Sprite* FurnaceOff = nullptr;
  bool isBaking = false;
  bool isUsingFuel = false;
  float bakingTime = kBakingTime;
  float currentBakingTime = 0;
  float fuelLeft = 0;
  engine::Ref<engine::Entity> additionalContent;
  const engine::EntityTemplate* FurnaceGUIPrefab = nullptr;
  engine::Ref<engine::Entity> player;

  void Fields(engine::FieldVisitor& v) override;
  void Start() override;
  void Update() override;
  void OnMouseUp() override;

  // One frame of burning and baking, dt seconds long.
  void Bake(float dt);
  // The output stack holds items.
  bool OutputHolds() const;
  // One more of item may join the output stack.
  bool OutputTakes(const Item* item) const;
  // The furnace's panel beside the open inventory, or null.
  engine::Entity* OpenPanel() const;

 private:
  void ShowPicture(const engine::Sprite* sprite);
};
