#pragma once

namespace engine {

// Audio sources and the sound asset kind.
void RegisterAudioModule();

}  // namespace engine
