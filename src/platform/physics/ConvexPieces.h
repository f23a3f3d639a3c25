#pragma once

#include <vector>

#include "platform/core/Math.h"

namespace engine {

// Splits a simple polygon (either winding) into convex, counter-clockwise
// pieces of 3 to maxVertices corners that the physics world accepts: corners
// closer than weld merge, straight corners go, slivers are dropped. Empty when
// nothing with an area is left.
std::vector<std::vector<Vector2>> ConvexPieces(const std::vector<Vector2>& polygon, float weld,
                                               int maxVertices);

}  // namespace engine
