/*
 * Starts and stops an entity's sounds through Audio, under an id from Awake that tells its
 * channels from other sources' channels. Play and PlayOneShot do nothing on an inactive source or
 * without a clip; otherwise they count the request, device or not. isPlaying asks the device if
 * one was open at Play and otherwise goes by game time.
 */
#include "platform/audio/AudioSource.h"

#include <algorithm>

#include "platform/audio/Audio.h"
#include "platform/audio/AudioClip.h"
#include "platform/core/FieldVisitor.h"
#include "platform/core/Time.h"

namespace engine {
namespace {
uint64_t g_nextSource = 1;
}

void AudioSource::Fields(FieldVisitor& v) {
  v("clip", clip);
  v("volume", volume);
  v("loop", loop);
  v("playOnAwake", playOnAwake);
}

void AudioSource::Awake() {
  id_ = g_nextSource++;
  volume = std::clamp(volume, 0.0f, 1.0f);
}

void AudioSource::OnEnable() {
  if (playOnAwake && clip) Play();
}

void AudioSource::OnDisable() {
  Audio::Halt(id_, false);
  playing_ = false;
}

void AudioSource::OnDestroy() {
  Audio::Halt(id_, false);
  playing_ = false;
}

void AudioSource::PlayOneShot(const AudioClip* c, float volumeScale) {
  if (!c || !isActiveAndEnabled()) return;
  ++oneShots_;
  lastOneShot_ = c;
  Audio::CountOneShot();
  Audio::Start(Audio::ChunkOf(*c), false, volume, std::max(0.0f, volumeScale), id_, false);
}

void AudioSource::Play() {
  if (!clip || !isActiveAndEnabled()) return;
  // Restarts the clip if it is already playing; one-shots sound on.
  Audio::Halt(id_, true);
  ++plays_;
  Audio::CountPlay();
  playing_ = true;
  startedAt_ = Time::time;
  onDevice_ = Audio::isOpen();
  channel_ = Audio::Start(Audio::ChunkOf(*clip), loop, volume, 1, id_, true);
}

void AudioSource::Stop() {
  Audio::Halt(id_, true);
  playing_ = false;
  channel_ = -1;
}

bool AudioSource::isPlaying() const {
  if (!playing_ || !clip) return false;
  // If no channel was free, channel_ is -1 and this gives false although playing_ is set.
  if (onDevice_) return Audio::Playing(channel_, id_, true);
  // No device: the clip "plays" for its length in game time.
  return loop || clip->length() < 0 || Time::time - startedAt_ < clip->length();
}

void AudioSource::SetVolume(float v) {
  volume = std::clamp(v, 0.0f, 1.0f);
  Audio::SetSourceVolume(id_, volume);
}

void AudioSource::SetLoop(bool l) {
  loop = l;
}

}  // namespace engine
