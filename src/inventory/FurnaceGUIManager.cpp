/*
 * Copies one furnace's state into its panel: three item slots, a fuel bar and a progress bar.
 * Awake links the slots to this panel, through which they find the furnace to write to. Show picks
 * the furnace, and LateUpdate repeats the copy through Mirror each frame.
 */
#include "inventory/FurnaceGUIManager.h"

#include <algorithm>

#include "data/BakeRecipe.h"
#include "data/FuelObject.h"
#include "inventory/BakeSlotItemManager.h"
#include "inventory/BakedSlotItemManager.h"
#include "inventory/FuelSlotItemManager.h"
#include "inventory/FurnaceManager.h"
#include "platform/core/Entity.h"
#include "platform/core/FieldVisitor.h"
#include "platform/ui/RectTransform.h"

namespace {

float ClampWidth(float width) {
  // Not a number (a clock of a broken file) draws nothing.
  if (!(width > 0)) return 0;
  return std::min(width, FurnaceGUIManager::kBarWidth);
}

void SetWidth(engine::Entity* bar, float width) {
  auto* rect = bar ? bar->GetComponent<engine::RectTransform>() : nullptr;
  if (rect) rect->sizeDelta = {width, FurnaceGUIManager::kBarHeight};
}

// A slot shows a stack of the furnace, or nothing; showing writes the same
// count back, so it changes nothing in the furnace.
void ShowStack(FurnaceSlotItemManager* slot, const Item* item, int count) {
  if (!slot) return;
  if (!item) {
    // The qualified call bypasses virtual dispatch, so an override of setItem in the slot's class
    // does not run when the display is merely cleared.
    if (slot->item) slot->ItemManager::setItem(nullptr);
    return;
  }
  if (slot->item != item) slot->setItem(item);
  // A count of zero or less is sent even when it already matches, so setAmount still runs for an
  // emptied stack.
  if (slot->amount != count || count <= 0) slot->setAmount(count);
}

}  // namespace

void FurnaceGUIManager::Fields(engine::FieldVisitor& v) {
  v("ingSlot1", ingSlot1);
  v("ingSlot2", ingSlot2);
  v("FinalSlot", FinalSlot);
  v("fuelBar", fuelBar);
  v("progrssBar", progrssBar);
}

void FurnaceGUIManager::Awake() {
  if (BakeSlotItemManager* raw = ingSlot1.get()) raw->manager = this;
  if (FuelSlotItemManager* fuel = ingSlot2.get()) fuel->manager = this;
  if (BakedSlotItemManager* output = FinalSlot.get()) output->manager = this;
}

void FurnaceGUIManager::Start() {
  // A furnace already given through Show is kept; otherwise the one set in currentFurnace is used.
  if (!furnaceManager) Show(currentFurnace.get());
}

void FurnaceGUIManager::Show(engine::Entity* shown) {
  currentFurnace = shown;
  furnaceManager = shown ? shown->GetComponent<FurnaceManager>() : nullptr;
  Mirror();
}

FurnaceManager* FurnaceGUIManager::furnace() const {
  return currentFurnace ? furnaceManager.get() : nullptr;
}

void FurnaceGUIManager::LateUpdate() {
  Mirror();
}

float FurnaceGUIManager::FuelBarWidth(const FurnaceManager& f) {
  // Before any fuel has burnt there is nothing to measure against.
  const float duration = f.currentFuel ? f.currentFuel->duration : 0;
  // With a duration of 20 and 5 left, the bar is 5 / 20 * 150 = 37.5 wide.
  return duration > 0 ? ClampWidth(f.fuelLeft / duration * kBarWidth) : 0;
}

float FurnaceGUIManager::ProgressBarWidth(const FurnaceManager& f) {
  // A clock at full time means no progress yet and draws a full bar. A baking time that is not
  // positive takes the same way out, before the division.
  if (f.currentBakingTime == f.bakingTime || !(f.bakingTime > 0)) return kBarWidth;
  // The clock counts down, so the bar shrinks as the bake proceeds: 2.45 left of 4.9 gives 75.
  return ClampWidth(f.currentBakingTime / f.bakingTime * kBarWidth);
}

void FurnaceGUIManager::Mirror() {
  FurnaceManager* f = furnace();
  if (!f) {
    // The furnace is gone: nothing of it shows or can be taken.
    ShowStack(ingSlot1.get(), nullptr, 0);
    ShowStack(ingSlot2.get(), nullptr, 0);
    ShowStack(FinalSlot.get(), nullptr, 0);
    SetWidth(fuelBar.get(), 0);
    // Full width, the same as for a furnace with no bake under way.
    SetWidth(progrssBar.get(), kBarWidth);
    return;
  }
  ShowStack(ingSlot1.get(), f->bake_recipe ? f->bake_recipe->slotItem : nullptr, f->rawItemCount);
  ShowStack(ingSlot2.get(), f->fuel ? f->fuel->fuelItem : nullptr, f->fuelCount);
  ShowStack(FinalSlot.get(), f->bakedItem, f->finalItemCount);
  SetWidth(fuelBar.get(), FuelBarWidth(*f));
  SetWidth(progrssBar.get(), ProgressBarWidth(*f));
}
