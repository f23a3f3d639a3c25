/*
 * Keeps the player's health and turns its changes into hearts, death or respawn. RecieveDamage,
 * Heal and setPlayer_health alter player_health and then call UpdateHeartsGUI, which draws the row
 * or, at 0 or less, enters PlayerDied. Respawn reverses what PlayerDied did: the flag, the static
 * body, the animation and the screen. Code that writes player_health directly must call
 * UpdateHeartsGUI too, or neither the hearts nor death will follow.
 */
#include "player/HealthManager.h"

#include <algorithm>

#include "data/PlayerManager.h"
#include "economy/PremiumShopManager.h"
#include "inventory/DroppedItemsManager.h"
#include "inventory/ItemManager.h"
#include "inventory/NewInventoryManager.h"
#include "inventory/SlotDropManager.h"
#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/Entity.h"
#include "platform/core/FieldVisitor.h"
#include "platform/physics/Rigidbody2D.h"
#include "platform/render/Animator.h"
#include "platform/render/Camera.h"
#include "platform/render/Sprite.h"
#include "platform/ui/Image.h"
#include "platform/ui/Toggle.h"
#include "player/FallDamage.h"
#include "player/FoodManager.h"
#include "player/IconRow.h"
#include "ui/PopupManager.h"

namespace {

// Without a shop this counts as 0 coins, which hides the keep-items option.
int Coins() {
  const PremiumShopManager* shop = PremiumShopManager::premium_shop_manager.get();
  return shop ? shop->getCoin_amount() : 0;
}

engine::Animator* BodyAnimator(engine::Entity* player) {
  engine::Entity* body = player ? player->GetChild(0) : nullptr;
  return body ? body->GetComponent<engine::Animator>() : nullptr;
}

}  // namespace

void HealthManager::Fields(engine::FieldVisitor& v) {
  v("player_health", player_health);
  v("full_heart_sprite", full_heart_sprite);
  v("half_heart_sprite", half_heart_sprite);
  v("blank_sprite", blank_sprite);
  v("DeathScreen", DeathScreen);
  v("keep_items_option", keep_items_option);
  v("keep_items_toggle", keep_items_toggle);
  v("hearths", hearths);
  v("dead", dead);
  v("spawn_point", spawn_point);
  v("damage_sound", damage_sound);
}

HealthManager* HealthManager::Of() {
  engine::Entity* player = PlayerManager::player.get();
  return player ? player->GetComponent<HealthManager>() : nullptr;
}

void HealthManager::Start() {
  // A loaded health of 0 or less leads straight to the death screen here.
  UpdateHeartsGUI();
}

void HealthManager::Update() {
  // IsInvoking keeps later frames from stacking a second timer. The first hit comes at once and
  // the next ones a second apart, so 20 health at 4 a hit is gone with the fifth, about 4 seconds
  // after the first.
  if (entity()->position().y < kVoidHeight && !dead && !IsInvoking("PlayerIsInVoid"))
    InvokeRepeating("PlayerIsInVoid", 0, 1, [this] { PlayerIsInVoid(); });
}

void HealthManager::PlayerIsInVoid() {
  if (entity()->position().y < kVoidHeight && !dead)
    RecieveDamage(kVoidDamage);
  else
    CancelInvoke("PlayerIsInVoid");
}

void HealthManager::RecieveDamage(int damage) {
  // There is no floor: 3 health less 4 gives -1, which UpdateHeartsGUI treats as death.
  player_health -= damage;
  UpdateHeartsGUI();
  if (auto* audio = GetComponent<engine::AudioSource>()) audio->PlayOneShot(damage_sound);
}

void HealthManager::Heal(int heal_value) {
  player_health = std::min(player_health + heal_value, maximum_player_heath);
  UpdateHeartsGUI();
}

void HealthManager::setPlayer_health(int health) {
  player_health = health;
  UpdateHeartsGUI();
}

void HealthManager::UpdateHeartsGUI() {
  if (player_health <= 0) {
    BlankIconRow(hearths, blank_sprite);
    PlayerDied();
    return;
  }
  DrawIconRow(hearths, player_health, full_heart_sprite, half_heart_sprite, blank_sprite);
}

// Passing false only clears the flag; the body, screen and health stay as they are until Respawn.
void HealthManager::Set_dead(bool isDead) {
  dead = isDead;
  if (dead) PlayerDied();
}

// Runs again on each hearts update while health is 0 or less, so whatever is added here must bear
// repeating.
void HealthManager::PlayerDied() {
  dead = true;
  if (auto* body = GetComponent<engine::Rigidbody2D>())
    body->SetBodyType(engine::RigidbodyType2D::kStatic);
  if (engine::Animator* anim = BodyAnimator(entity())) anim->Play("DeathAnim");
  if (engine::Entity* screen = DeathScreen.get()) screen->SetActive(true);
  if (engine::Entity* option = keep_items_option.get())
    option->SetActive(Coins() >= kKeepItemsPrice);
  if (engine::Toggle* toggle = keep_items_toggle.get()) toggle->SetIsOn(false);
}

void HealthManager::Respawn() {
  engine::Toggle* toggle = keep_items_toggle.get();
  // The choice is only offered with enough coins; a balance spent meanwhile keeps nothing.
  PremiumShopManager* shop = PremiumShopManager::premium_shop_manager.get();
  if (toggle && toggle->isOn() && shop && shop->getCoin_amount() >= kKeepItemsPrice) {
    shop->changeCoin_amount(-kKeepItemsPrice);
    if (PopupManager* popups = PopupManager::popup_manager.get())
      popups->ShowPopup("Your items have been kept!");
  } else if (NewInventoryManager* inventory = NewInventoryManager::inventoryManager.get()) {
    // Read before the move to the spawn point, so that the items land where the player died.
    const engine::Vector3 at = entity()->position();
    DroppedItemsManager* factory = DroppedItemsManager::manager.get();
    for (const auto& slotRef : inventory->slots) {
      SlotDropManager* slot = slotRef.get();
      ItemManager* items = slot ? slot->slotItemManager.get() : nullptr;
      if (!items || !items->item) continue;
      // The drop reads item and amount, so it must come before the slot is cleared.
      if (factory) factory->dropItem(items->item, at, items->amount);
      items->setItem(nullptr);
      items->setAmount(0);
    }
  }
  dead = false;
  entity()->SetPosition({spawn_point.x, spawn_point.y, 0});
  if (auto* fall = GetComponent<FallDamage>()) fall->StartFrom(spawn_point.y);
  if (engine::Camera* camera = engine::Camera::main())
    camera->entity()->SetPosition({spawn_point.x, spawn_point.y, -10});
  // Health must be full before UpdateHeartsGUI runs; a leftover 0 would call PlayerDied again.
  player_health = maximum_player_heath;
  UpdateHeartsGUI();
  if (auto* food = GetComponent<FoodManager>()) food->setPlayer_food(FoodManager::max_food);
  if (engine::Animator* anim = BodyAnimator(entity())) anim->Play("Idle");
  // Lifts the static state set at death, and clears the velocity so that the player starts at
  // rest.
  if (auto* body = GetComponent<engine::Rigidbody2D>()) {
    body->SetBodyType(engine::RigidbodyType2D::kDynamic);
    body->SetVelocity({0, 0});
  }
  if (engine::Entity* screen = DeathScreen.get()) screen->SetActive(false);
}
