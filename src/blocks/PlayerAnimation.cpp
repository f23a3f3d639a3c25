/*
 * Forwards animation flags and triggers to the Animator on the player's first child, looked up
 * anew on each call. Where the Animator header does not exist, both calls do nothing.
 */
#include "blocks/PlayerAnimation.h"

#include "data/PlayerManager.h"
#include "platform/core/Entity.h"

#if __has_include("platform/render/Animator.h")
#include "platform/render/Animator.h"
#define BRUMORA_HAS_ANIMATOR 1
#endif

namespace PlayerAnimation {
namespace {

#ifdef BRUMORA_HAS_ANIMATOR
// Null when the player, the child or its Animator is missing, and the setters then skip the call.
engine::Animator* Animator() {
  engine::Entity* player = PlayerManager::player.get();
  engine::Entity* body = player ? player->GetChild(0) : nullptr;
  return body ? body->GetComponent<engine::Animator>() : nullptr;
}
#endif

}  // namespace

void SetBool([[maybe_unused]] std::string_view name, [[maybe_unused]] bool value) {
#ifdef BRUMORA_HAS_ANIMATOR
  if (engine::Animator* animator = Animator()) animator->SetBool(std::string(name), value);
#endif
}

void SetTrigger([[maybe_unused]] std::string_view name) {
#ifdef BRUMORA_HAS_ANIMATOR
  if (engine::Animator* animator = Animator()) animator->SetTrigger(std::string(name));
#endif
}

}  // namespace PlayerAnimation
