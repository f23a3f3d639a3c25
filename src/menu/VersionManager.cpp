/*
 * Writes BRUMORA_VERSION into the Text on the same entity at start.
 */
#include "menu/VersionManager.h"

#include "platform/core/Entity.h"
#include "platform/ui/Text.h"

void VersionManager::Start() {
  if (auto* text = GetComponent<engine::Text>())
    text->text = std::string("Version ") + BRUMORA_VERSION;
}
