#include "platform/ui/CanvasScaler.h"

#include <cmath>


namespace engine {

float CanvasScaler::ScaleFactor(Vector2 screen) const {
  if (referenceResolution.x <= 0 || referenceResolution.y <= 0 || screen.x <= 0 || screen.y <= 0)
    return 1;
  // Blended in log space, so a match of 0.5 treats a wider and a taller screen alike.
  const float byWidth = std::log2(screen.x / referenceResolution.x);
  const float byHeight = std::log2(screen.y / referenceResolution.y);
  return std::exp2(Lerp(byWidth, byHeight, matchWidthOrHeight));
}

}  // namespace engine
