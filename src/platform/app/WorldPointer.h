#pragma once

#include "platform/core/Entity.h"
#include "platform/core/Object.h"

namespace engine {

class Scene;

// Turns the primary pointer into OnMouseDown/Up/Enter/Exit on the entity whose
// collider is under it in the world (the nearest to the camera). The pointer
// exists only while it is held, as a finger does, so the mouse on a desktop
// behaves like a touch: hovering does nothing.
class WorldPointer {
 public:
  void Process(Scene& scene);
  void Reset();

 private:
  Ref<Entity> over_;
  Ref<Entity> pressed_;
};

}  // namespace engine
