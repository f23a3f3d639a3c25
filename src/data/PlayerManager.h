#pragma once

#include "data/Playmodes.h"
#include "platform/core/Component.h"
#include "platform/core/Entity.h"
#include "platform/core/Object.h"

namespace engine {
class AudioClip;
class AudioSource;
}  // namespace engine

// On the player entity: makes the player and itself known to the rest of the
// game, plays the player's sounds and carries the world's play mode.
class PlayerManager : public engine::Component {
 public:
  // The first live player of the scene; both empty once its scene is gone.
  static inline engine::Ref<engine::Entity> player;
  static inline engine::Ref<PlayerManager> playerManager;

  const engine::AudioClip* breakSound = nullptr;
  const engine::AudioClip* pickUpSound = nullptr;
  Playmodes playmode = Playmodes::normal;

  void Fields(engine::FieldVisitor& v) override;
  void Awake() override;

  // One-shots on the player's audio source, so they may overlap.
  void playBreakSound();
  void playPickUpSound();
  void playSoundEffect(const engine::AudioClip* clip);

  Playmodes getPlaymode() const { return playmode; }
  void setPlaymode(Playmodes mode) { playmode = mode; }
};
