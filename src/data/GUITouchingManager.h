#pragma once

#include "platform/core/Component.h"
#include "platform/core/Object.h"

// Tells touch handlers in the world whether the pointer is over the interface,
// so one touch is never both a button press and an action in the world.
class GUITouchingManager : public engine::Component {
 public:
  // The first live instance; empty once its scene is gone.
  static inline engine::Ref<GUITouchingManager> touchManager;

  void Awake() override;
  bool IsPointerOverUIObject() const;
};
