/*
 * Counts food down on a timer and lets its level decide whether the player heals or starves.
 * AddFood, setPlayer_food and GetHungry all end in UpdateFoodGUI, which redraws the icons and
 * calls CheckSituation to start or stop the two health timers. Code that changes player_food must
 * call it too, or the timers keep following the old level.
 */
#include "player/FoodManager.h"

#include <algorithm>

#include "data/PlayerManager.h"
#include "platform/core/Entity.h"
#include "platform/core/FieldVisitor.h"
#include "platform/render/Sprite.h"
#include "platform/ui/Image.h"
#include "player/HealthManager.h"
#include "player/IconRow.h"
#include "ui/PopupManager.h"

void FoodManager::Fields(engine::FieldVisitor& v) {
  v("player_food", player_food);
  v("food_list", food_list);
  v("full_food_sprite", full_food_sprite);
  v("hlaf_food_sprite", hlaf_food_sprite);
  v("blank_sprite", blank_sprite);
}

FoodManager* FoodManager::Of() {
  engine::Entity* player = PlayerManager::player.get();
  return player ? player->GetComponent<FoodManager>() : nullptr;
}

void FoodManager::Start() {
  InvokeRepeating("GetHungry", kHungerPeriod, kHungerPeriod, [this] { GetHungry(); });
  // Also starts the health timer that fits the initial food level, without waiting for the first
  // hunger tick.
  UpdateFoodGUI();
}

void FoodManager::AddFood(int food_value) {
  player_food = std::min(player_food + food_value, max_food);
  UpdateFoodGUI();
}

void FoodManager::setPlayer_food(int food) {
  player_food = food;
  UpdateFoodGUI();
}

void FoodManager::GetHungry() {
  const HealthManager* health = GetComponent<HealthManager>();
  // A dead player stops getting hungry; an entity without a HealthManager counts as alive.
  if (player_food > 0 && !(health && health->Is_dead())) {
    --player_food;
    UpdateFoodGUI();
  }
}

void FoodManager::HealPlayerWhenSufficientFood() {
  HealthManager* health = GetComponent<HealthManager>();
  if (health && !health->Is_dead()) health->Heal(kHealAmount);
}

void FoodManager::RemoveHealthWhenZeroFood() {
  HealthManager* health = GetComponent<HealthManager>();
  // The timer goes on after death, so this check keeps it from damaging a player with no health
  // left.
  if (health && health->getPlayer_health() >= 1) health->RecieveDamage(1);
}

void FoodManager::UpdateFoodGUI() {
  BlankIconRow(food_list, blank_sprite);
  CheckSituation();
  if (player_food < 0) return;
  DrawIconRow(food_list, player_food, full_food_sprite, hlaf_food_sprite, blank_sprite);
}

// Acts only when a threshold is crossed: IsInvoking shows whether a timer already runs, so
// repeated redraws at zero food neither start it again nor repeat the popup. The names passed to
// InvokeRepeating, IsInvoking and CancelInvoke must match exactly.
void FoodManager::CheckSituation() {
  if (player_food == 0 && !IsInvoking("RemoveHealthWhenZeroFood")) {
    InvokeRepeating("RemoveHealthWhenZeroFood", kHealPeriod, kHealPeriod,
                    [this] { RemoveHealthWhenZeroFood(); });
    if (PopupManager* popups = PopupManager::popup_manager.get())
      popups->ShowPopup("Ran out of food", hlaf_food_sprite);
  } else if (player_food != 0 && IsInvoking("RemoveHealthWhenZeroFood")) {
    CancelInvoke("RemoveHealthWhenZeroFood");
  }
  if (player_food >= kWellFed && !IsInvoking("HealPlayerWhenSufficientFood")) {
    InvokeRepeating("HealPlayerWhenSufficientFood", kHealPeriod, kHealPeriod,
                    [this] { HealPlayerWhenSufficientFood(); });
  } else if (player_food < kWellFed && IsInvoking("HealPlayerWhenSufficientFood")) {
    CancelInvoke("HealPlayerWhenSufficientFood");
  }
}
