/*
 * Ties a volume slider to one of two audio sources, in both directions. Moving the slider runs the
 * listener added in Awake, which sets the source's volume; Follow runs each frame and brings the
 * slider back to the source's volume when something else changed it.
 */
#include "ui/AudioManager.h"

#include "platform/audio/AudioSource.h"
#include "platform/core/Entity.h"
#include "platform/core/FieldVisitor.h"
#include "platform/ui/Slider.h"

void AudioManager::Fields(engine::FieldVisitor& v) {
  v("audioSource", audioSource);
  v("EffectsSource", EffectsSource);
}

void AudioManager::Awake() {
  engine::Slider* s = slider();
  if (!s) return;
  // The listener holds a Ref and checks it on each call, so it does nothing once this component is
  // gone.
  engine::Ref<AudioManager> self(this);
  s->onValueChanged.AddListener([self](float) {
    AudioManager* m = self.get();
    if (!m) return;
    if (m->controlsAudio())
      m->OnAudioVolumeChange();
    else
      m->OnEffectVolumeChange();
  });
}

bool AudioManager::controlsAudio() const {
  return entity()->name().find("Audio") != std::string::npos;
}

engine::Slider* AudioManager::slider() const {
  return GetComponent<engine::Slider>();
}

void AudioManager::OnAudioVolumeChange() {
  engine::Slider* s = slider();
  if (engine::AudioSource* source = audioSource.get(); source && s) source->SetVolume(s->value());
}

void AudioManager::OnEffectVolumeChange() {
  engine::Slider* s = slider();
  if (engine::AudioSource* source = EffectsSource.get(); source && s) source->SetVolume(s->value());
}

void AudioManager::Follow() {
  engine::Slider* s = slider();
  const engine::AudioSource* source = controlsAudio() ? audioSource.get() : EffectsSource.get();
  // Set without notifying, or following the source would run the listener and write the volume
  // back.
  if (s && source && s->value() != source->volume) s->SetValueWithoutNotify(source->volume);
}
