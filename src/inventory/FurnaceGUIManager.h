#pragma once

#include "platform/core/Component.h"
#include "platform/core/Object.h"

class BakeSlotItemManager;
class BakedSlotItemManager;
class FuelSlotItemManager;
class FurnaceManager;

// The furnace panel: mirrors the furnace's stacks and clocks every frame;
// its slots write whatever is done to them into the furnace.
class FurnaceGUIManager : public engine::Component {
 public:
  static constexpr float kBarWidth = 150;
  static constexpr float kBarHeight = 10;

  engine::Ref<engine::Entity> currentFurnace;
  engine::Ref<BakeSlotItemManager> ingSlot1;  // raw
  engine::Ref<FuelSlotItemManager> ingSlot2;  // fuel
  engine::Ref<BakedSlotItemManager> FinalSlot;
  engine::Ref<engine::Entity> fuelBar;
  engine::Ref<engine::Entity> progrssBar;
  engine::Ref<FurnaceManager> furnaceManager;

  void Fields(engine::FieldVisitor& v) override;
  void Awake() override;
  void Start() override;
  // After every furnace has baked this frame, so the slots show what the
  // furnace holds when the next drop comes.
  void LateUpdate() override;

  // Shows this furnace at once, so no drop reaches the panel before its state does.
  void Show(engine::Entity* furnace);
  // The slots and bars take the furnace's state.
  void Mirror();
  // The furnace shown, or null once it is gone.
  FurnaceManager* furnace() const;

  // Bar widths for the furnace's state, each within 0..kBarWidth.
  static float FuelBarWidth(const FurnaceManager& f);
  static float ProgressBarWidth(const FurnaceManager& f);
};
