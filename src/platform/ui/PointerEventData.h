#pragma once

#include "platform/core/Entity.h"
#include "platform/core/Math.h"

namespace engine {

// What an interface event handler learns about the pointer. Positions are
// screen pixels, y down, like Input's.
struct PointerEventData {
  int pointerId = 0;
  int button = 0;
  Vector2 position;
  Vector2 delta;          // movement since the last frame
  Vector2 pressPosition;  // where the pointer went down
  bool dragging = false;
  bool eligibleForClick = false;
  Ref<Entity> pointerEnter;           // handler of enter/exit under the pointer
  Ref<Entity> pointerPress;           // handler that got the press
  Ref<Entity> rawPointerPress;        // element hit by the press
  Ref<Entity> pointerDrag;            // entity being dragged (its drag handler)
  Ref<Entity> pointerCurrentRaycast;  // top element under the pointer now
};

}  // namespace engine
