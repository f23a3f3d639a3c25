/*
 * Runs a furnace's stacks and clocks. Each frame Bake drops the records of empty stacks, lights
 * fuel if needed, starts a bake, advances both clocks, then finishes or abandons the bake. The
 * panel's slots write to the same stacks from outside, so Bake tests them again when a bake ends.
 */
#include "inventory/FurnaceManager.h"

#include "data/BakeRecipe.h"
#include "data/FuelObject.h"
#include "data/Item.h"
#include "data/PlayerManager.h"
#include "inventory/FurnaceGUIManager.h"
#include "inventory/NewInventoryManager.h"
#include "inventory/SidePanelBlock.h"
#include "platform/core/Entity.h"
#include "platform/core/EntityTemplate.h"
#include "platform/core/FieldVisitor.h"
#include "platform/core/Time.h"
#include "platform/render/Sprite.h"
#include "platform/render/SpriteRenderer.h"

void FurnaceManager::Fields(engine::FieldVisitor& v) {
  v("FurnaceOn", FurnaceOn);
  v("FurnaceOff", FurnaceOff);
  v("bakingTime", bakingTime);
  v("FurnaceGUIPrefab", FurnaceGUIPrefab);
}

void FurnaceManager::Start() {
  if (NewInventoryManager* inventory = NewInventoryManager::inventoryManager.get())
    additionalContent = inventory->additionalContent;
  player = PlayerManager::player;
  // Zero counts as a clock not yet set; any other value already there is kept.
  if (currentBakingTime == 0) currentBakingTime = bakingTime;
  if (isUsingFuel) ShowPicture(FurnaceOn);
}

void FurnaceManager::ShowPicture(const engine::Sprite* sprite) {
  if (auto* renderer = GetComponent<engine::SpriteRenderer>(); renderer && sprite)
    renderer->SetSprite(sprite);
}

bool FurnaceManager::OutputHolds() const {
  return bakedItem && finalItemCount > 0;
}

bool FurnaceManager::OutputTakes(const Item* item) const {
  if (!item) return false;
  // An empty output takes any item, even if bakedItem still names an old one. With a limit of 64,
  // a matching stack of 63 takes one more and one of 64 does not.
  return !OutputHolds() || (bakedItem == item && finalItemCount < item->stackLimit);
}

void FurnaceManager::Update() {
  Bake(engine::Time::deltaTime);
}

void FurnaceManager::Bake(float dt) {
  const int F = fuelCount;
  const float L = fuelLeft;
  isUsingFuel = L > 0;
  if (F <= 0) fuel = nullptr;
  if (rawItemCount <= 0) bake_recipe = nullptr;
  // A full output, or one holding another item, neither lights nor bakes.
  const bool room = bake_recipe && OutputTakes(bake_recipe->BakedItem);
  // A new piece is lit only when there is something to bake and room for its result, so waiting
  // fuel is not spent for nothing.
  if (F >= 1 && L <= 0 && fuel && room) {
    isUsingFuel = true;
    fuelCount -= 1;
    // Kept apart from fuel, which is cleared once no pieces wait, while the fuel bar still needs
    // the burning piece's duration.
    currentFuel = fuel;
    fuelLeft = fuel->duration;
    ShowPicture(FurnaceOn);
  }
  if (!isUsingFuel) return;
  if (!isBaking && room) {
    isBaking = true;
    currentbake_recipe = bake_recipe;
    currentBakingTime = bakingTime;
  }
  // Lit fuel burns down whether or not anything is baking.
  fuelLeft -= dt;
  if (isBaking) {
    currentBakingTime -= dt;
    // If the raw item changes during a bake while the output holds something, the bake is dropped
    // at once. With an empty output it runs on, and the check at the end decides.
    if (currentbake_recipe != bake_recipe && OutputHolds()) {
      isBaking = false;
      currentBakingTime = bakingTime;
    }
  }
  if (fuelLeft <= 0) {
    isUsingFuel = false;
    // With more fuel waiting, the picture and the bake's progress stay, as the next frame can
    // light another piece.
    if (fuelCount <= 0) {
      ShowPicture(FurnaceOff);
      // The bake under way loses its progress; it starts again from full
      // time once fuel burns again.
      currentBakingTime = bakingTime;
    }
  }
  if (isBaking && currentBakingTime <= 0) {
    // The raw items may have gone, or changed, in the very frame the bake ends.
    const bool same = bake_recipe && bake_recipe == currentbake_recipe && rawItemCount > 0;
    if (same && OutputTakes(bake_recipe->BakedItem)) {
      rawItemCount -= 1;
      if (OutputHolds()) {
        finalItemCount += 1;
      } else {
        bakedItem = bake_recipe->BakedItem;
        finalItemCount = 1;
      }
    } else {
      currentBakingTime = bakingTime;
    }
    // Cleared whether or not an item was made, so the next frame can start a new bake with the
    // recipe then in the slot.
    isBaking = false;
  }
  if (!bake_recipe) currentBakingTime = bakingTime;
}

void FurnaceManager::OnMouseUp() {
  if (!SidePanelBlock::TapOpens(*entity(), player.get())) return;
  engine::Entity* panel = SidePanelBlock::Open(FurnaceGUIPrefab);
  if (auto* gui = panel ? panel->GetComponent<FurnaceGUIManager>() : nullptr) gui->Show(entity());
}

engine::Entity* FurnaceManager::OpenPanel() const {
  NewInventoryManager* inventory = NewInventoryManager::inventoryManager.get();
  engine::Entity* panel = inventory ? inventory->SidePanel() : nullptr;
  auto* gui = panel ? panel->GetComponent<FurnaceGUIManager>() : nullptr;
  // The side panel may belong to another block or another furnace, so it counts only when it shows
  // this one.
  return gui && gui->currentFurnace.get() == entity() ? panel : nullptr;
}
