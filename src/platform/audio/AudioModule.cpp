/*
 * Makes AudioSource known to the component registry and has Resources load audio clips through
 * AudioClip::Load, which checks them.
 */
#include "platform/audio/AudioModule.h"

#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/ComponentRegistry.h"
#include "platform/core/Resources.h"

namespace engine {

void RegisterAudioModule() {
  BRUMORA_REGISTER_COMPONENT(AudioSource);
  Resources::RegisterLoader<AudioClip>("audio clip", &AudioClip::Load);
}

}  // namespace engine
