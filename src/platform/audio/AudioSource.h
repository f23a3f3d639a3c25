#pragma once

#include <cstdint>

#include "platform/core/Component.h"

namespace engine {

class AudioClip;

// Plays sounds for its entity: its own clip (Play, Stop, optionally looping,
// e.g. the scene's ambience) and any number of overlapping one-shots (the
// player's break, pick-up and hit sounds). Volume 0..1 covers both.
class AudioSource : public Component {
 public:
  const AudioClip* clip = nullptr;
  float volume = 1;
  bool loop = false;
  bool playOnAwake = true;  // plays clip whenever the source becomes active

  void PlayOneShot(const AudioClip* clip, float volumeScale = 1);
  void Play();
  void Stop();
  bool isPlaying() const;
  void SetVolume(float volume);
  void SetLoop(bool loop);

  // What this source was asked to play, with or without a device.
  int oneShotsStarted() const { return oneShots_; }
  const AudioClip* lastOneShot() const { return lastOneShot_; }
  int playsStarted() const { return plays_; }

  void Fields(FieldVisitor& v) override;
  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;

 private:
  uint64_t id_ = 0;
  int channel_ = -1;       // the device channel of clip, -1 without a device
  bool playing_ = false;   // Play() was called and Stop() was not
  bool onDevice_ = false;  // a device was open at Play()
  double startedAt_ = 0;   // game time of Play(), for the length without a device
  int oneShots_ = 0;
  int plays_ = 0;
  const AudioClip* lastOneShot_ = nullptr;
};

}  // namespace engine
