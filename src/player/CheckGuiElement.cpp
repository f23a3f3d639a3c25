#include "player/CheckGuiElement.h"

#include "platform/core/ComponentRegistry.h"

BRUMORA_COMPONENT(CheckGuiElement)
