#pragma once

#include "platform/core/Component.h"
#include "platform/core/Object.h"

namespace engine {
class AudioSource;
class Slider;
}  // namespace engine

// A volume slider. One class serves both: a slider whose entity name holds
// "Audio" shows and sets the scene's audio source (the music), any other the
// effects source on the player. The slider always shows the live volume.
class AudioManager : public engine::Component {
 public:
  engine::Ref<engine::AudioSource> audioSource;
  engine::Ref<engine::AudioSource> EffectsSource;

  void Fields(engine::FieldVisitor& v) override;
  void Awake() override;
  void Start() override { Follow(); }
  void Update() override { Follow(); }

  void OnAudioVolumeChange();
  void OnEffectVolumeChange();
  bool controlsAudio() const;

 private:
  void Follow();
  engine::Slider* slider() const;
};
