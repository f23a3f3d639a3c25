#pragma once

#include "platform/core/Component.h"

namespace engine {

// Clips the element's children to its rectangle, for drawing and for hits.
class RectMask2D : public Component {};

}  // namespace engine
