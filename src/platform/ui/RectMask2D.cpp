#include "platform/ui/RectMask2D.h"

#include "platform/core/ComponentRegistry.h"

namespace engine {

BRUMORA_COMPONENT(RectMask2D)

}  // namespace engine
