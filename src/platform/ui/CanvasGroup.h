#pragma once

#include "platform/core/Component.h"
#include "platform/core/FieldVisitor.h"

namespace engine {

// Fades a whole branch of the interface and decides whether it takes pointer
// hits and input. Nested groups multiply alpha and combine the flags.
class CanvasGroup : public Component {
 public:
  float alpha = 1;
  bool interactable = true;
  bool blocksRaycasts = true;

  void Fields(FieldVisitor& v) override {
    v("alpha", alpha);
    v("interactable", interactable);
    v("blocksRaycasts", blocksRaycasts);
  }

  // Whether widgets on the entity may be used, through every group above it.
  static bool InteractableAt(const Entity* entity);
};

}  // namespace engine
