/*
 * Publishes the player entity and this component on waking, and plays sounds through the audio
 * source found on the component's entity.
 */
#include "data/PlayerManager.h"

#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/FieldVisitor.h"

void PlayerManager::Fields(engine::FieldVisitor& v) {
  v("breakSound", breakSound);
  v("pickUpSound", pickUpSound);
  v("playmode", playmode);
}

void PlayerManager::Awake() {
  // The entity and the component register each on their own.
  if (!player) player = entity();
  if (!playerManager) playerManager = this;
}

void PlayerManager::playBreakSound() {
  playSoundEffect(breakSound);
}

void PlayerManager::playPickUpSound() {
  playSoundEffect(pickUpSound);
}

void PlayerManager::playSoundEffect(const engine::AudioClip* clip) {
  // The source is looked up on each call; without one the sound is skipped silently.
  if (auto* source = GetComponent<engine::AudioSource>()) source->PlayOneShot(clip);
}
