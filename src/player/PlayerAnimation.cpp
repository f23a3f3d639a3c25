/*
 * Forwards animator parameters to the player's body, looking the animator up on each call so that
 * a replaced player is picked up without a cached pointer.
 */
#include "player/PlayerAnimation.h"

#include <string>

#include "data/PlayerManager.h"
#include "platform/core/Entity.h"
#include "platform/render/Animator.h"

namespace PlayerAnimation {
namespace {

engine::Animator* Animator() {
  engine::Entity* player = PlayerManager::player.get();
  // Child 0 must stay the body, or the parameters go nowhere or elsewhere.
  engine::Entity* body = player ? player->GetChild(0) : nullptr;
  return body ? body->GetComponent<engine::Animator>() : nullptr;
}

}  // namespace

void SetBool(std::string_view name, bool value) {
  if (engine::Animator* animator = Animator()) animator->SetBool(std::string(name), value);
}

void SetTrigger(std::string_view name) {
  if (engine::Animator* animator = Animator()) animator->SetTrigger(std::string(name));
}

}  // namespace PlayerAnimation
