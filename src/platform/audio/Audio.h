#pragma once

#include <cstdint>

struct Mix_Chunk;

namespace engine {

class AudioClip;

// The sound device (SDL_mixer). Without one (disabled, headless, no driver)
// every sound call is skipped quietly; what was asked to play is still counted.
class Audio {
 public:
  // Enough channels for many overlapping one-shots plus the looping sources.
  static constexpr int kChannels = 32;

  // Opens the device when enabled; false (and one log line) when it cannot.
  static bool Init(bool enabled);
  static void Shutdown();
  static bool isOpen();
  // Holds every channel while the app is in the background.
  static void SetPaused(bool paused);

  // Sounds asked for since start, device or not (tests and the state dump).
  static uint64_t oneShotsStarted();
  static uint64_t playsStarted();

 private:
  friend class AudioClip;
  friend class AudioSource;

  // The clip decoded for the open device; null without one or for a clip
  // that does not decode (logged once).
  static Mix_Chunk* ChunkOf(const AudioClip& clip);
  static void Forget(const AudioClip& clip);
  // Starts a chunk on a free channel for a source; -1 when none is free.
  static int Start(Mix_Chunk* chunk, bool loop, float volume, float scale, uint64_t source,
                   bool main);
  static bool Playing(int channel, uint64_t source, bool main);
  static void Halt(uint64_t source, bool mainOnly);
  static void SetSourceVolume(uint64_t source, float volume);
  static void CountOneShot();
  static void CountPlay();
};

}  // namespace engine
