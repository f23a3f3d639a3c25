/*
 * Ties text assets and entity templates to their load functions, so Resources can produce either
 * kind.
 */
#include "platform/core/CoreModule.h"

#include "platform/core/EntityTemplate.h"
#include "platform/core/Resources.h"

namespace engine {

void RegisterCoreModule() {
  Resources::RegisterLoader<TextAsset>("text", &TextAsset::Load);
  Resources::RegisterLoader<EntityTemplate>("entity template", &EntityTemplate::Load);
}

}  // namespace engine
