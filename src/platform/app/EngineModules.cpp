/*
 * Registers the engine's core, physics, render, audio and interface modules, in that order,
 * through one call to each module's own function.
 */
#include "platform/app/EngineModules.h"

#include "platform/audio/AudioModule.h"
#include "platform/core/CoreModule.h"
#include "platform/physics/PhysicsModule.h"
#include "platform/render/RenderModule.h"
#include "platform/ui/UiModule.h"

namespace engine {

void RegisterEngineModules() {
  RegisterCoreModule();
  RegisterPhysicsModule();
  RegisterRenderModule();
  RegisterAudioModule();
  RegisterUiModule();
}

}  // namespace engine
