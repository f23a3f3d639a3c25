/*
 * Plays decoded clips on SDL_mixer channels and remembers which source started each one, in one
 * shared State. ChunkOf decodes a clip on first use and keeps the chunk in it; Start puts the
 * chunk on a free channel and records the source. Playing, Halt and SetSourceVolume find channels
 * again by that record. Shutdown frees the chunks before closing the device, so after another Init
 * clips decode afresh.
 */
#include "platform/audio/Audio.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <array>
#include <vector>

#include "platform/audio/AudioClip.h"
#include "platform/core/Log.h"

namespace engine {
namespace {

// Who started what is playing on each channel: a channel finished and taken
// by another sound no longer counts as the first one's.
struct ChannelUse {
  // 0 marks a channel without an owner; the ids AudioSource hands out start at 1.
  uint64_t source = 0;
  // True for a source's own clip, false for its one-shots.
  bool main = false;
  float scale = 1;
};

struct State {
  bool open = false;
  std::array<ChannelUse, Audio::kChannels> channels{};
  // The clips that hold a chunk, so that Shutdown can free them; Forget takes a dying clip out.
  std::vector<const AudioClip*> decoded;
  uint64_t oneShots = 0;
  uint64_t plays = 0;
};

State& S() {
  static State state;
  return state;
}

// Rounds to the nearest of the mixer's 0 to 128 steps: 0.3 gives 38.4, plus 0.5, cut to 38.
int MixVolume(float v) {
  return int(std::clamp(v, 0.0f, 1.0f) * MIX_MAX_VOLUME + 0.5f);
}

}  // namespace

bool Audio::Init(bool enabled) {
  State& s = S();
  if (s.open || !enabled) return s.open;
  if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
    Log::Warning("no sound: ", SDL_GetError());
    return false;
  }
  if (Mix_OpenAudio(44100, MIX_DEFAULT_FORMAT, 2, 1024) != 0) {
    Log::Warning("no sound: ", Mix_GetError());
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    return false;
  }
  Mix_AllocateChannels(kChannels);
  s.channels = {};
  s.open = true;
  return true;
}

void Audio::Shutdown() {
  State& s = S();
  if (!s.open) return;
  Mix_HaltChannel(-1);
  for (const AudioClip* clip : s.decoded) {
    Mix_FreeChunk(clip->chunk_);
    clip->chunk_ = nullptr;
    clip->failed_ = false;
  }
  s.decoded.clear();
  Mix_CloseAudio();
  SDL_QuitSubSystem(SDL_INIT_AUDIO);
  s.open = false;
}

bool Audio::isOpen() {
  return S().open;
}

void Audio::SetPaused(bool paused) {
  if (!S().open) return;
  if (paused)
    Mix_Pause(-1);
  else
    Mix_Resume(-1);
}

uint64_t Audio::oneShotsStarted() {
  return S().oneShots;
}

uint64_t Audio::playsStarted() {
  return S().plays;
}

void Audio::CountOneShot() {
  ++S().oneShots;
}

void Audio::CountPlay() {
  ++S().plays;
}

Mix_Chunk* Audio::ChunkOf(const AudioClip& clip) {
  State& s = S();
  if (!s.open || clip.failed_) return nullptr;
  if (clip.chunk_) return clip.chunk_;
  SDL_RWops* rw = SDL_RWFromConstMem(clip.bytes().data(), int(clip.bytes().size()));
  // The 1 makes the mixer close rw, also when decoding fails.
  clip.chunk_ = rw ? Mix_LoadWAV_RW(rw, 1) : nullptr;
  if (!clip.chunk_) {
    // Remembered so that a bad clip is not decoded and logged again at each play.
    clip.failed_ = true;
    Log::Error("cannot play sound '", clip.path(), "': ", Mix_GetError());
    return nullptr;
  }
  s.decoded.push_back(&clip);
  return clip.chunk_;
}

void Audio::Forget(const AudioClip& clip) {
  State& s = S();
  if (!clip.chunk_) return;
  Mix_FreeChunk(clip.chunk_);  // stops the channels playing it
  clip.chunk_ = nullptr;
  std::erase(s.decoded, &clip);
}

int Audio::Start(Mix_Chunk* chunk, bool loop, float volume, float scale, uint64_t source,
                 bool main) {
  State& s = S();
  if (!s.open || !chunk) return -1;
  // The first -1 asks for any free channel; a loop count of -1 repeats without end.
  const int channel = Mix_PlayChannel(-1, chunk, loop ? -1 : 0);
  if (channel < 0 || channel >= kChannels) {
    if (channel >= 0) Mix_HaltChannel(channel);
    return -1;
  }
  Mix_Volume(channel, MixVolume(volume * scale));
  s.channels[size_t(channel)] = ChannelUse{source, main, scale};
  return channel;
}

bool Audio::Playing(int channel, uint64_t source, bool main) {
  State& s = S();
  if (!s.open || channel < 0 || channel >= kChannels) return false;
  const ChannelUse& use = s.channels[size_t(channel)];
  // A finished channel keeps its old record, so the mixer has to confirm that it still plays.
  return use.source == source && use.main == main && Mix_Playing(channel);
}

void Audio::Halt(uint64_t source, bool mainOnly) {
  State& s = S();
  if (!s.open) return;
  for (int c = 0; c < kChannels; ++c) {
    ChannelUse& use = s.channels[size_t(c)];
    if (use.source != source || (mainOnly && !use.main)) continue;
    if (Mix_Playing(c)) Mix_HaltChannel(c);
    use = ChannelUse{};
  }
}

void Audio::SetSourceVolume(uint64_t source, float volume) {
  State& s = S();
  if (!s.open) return;
  for (int c = 0; c < kChannels; ++c) {
    const ChannelUse& use = s.channels[size_t(c)];
    // The stored scale keeps a one-shot's own loudness: volume 0.5 with scale 0.4 gives 0.2, step
    // 26.
    if (use.source == source && Mix_Playing(c)) Mix_Volume(c, MixVolume(volume * use.scale));
  }
}

}  // namespace engine
