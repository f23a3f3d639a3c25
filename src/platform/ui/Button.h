#pragma once

#include "platform/ui/Callbacks.h"
#include "platform/ui/Selectable.h"

namespace engine {

// Calls onClick when pressed and released on it while interactable.
class Button : public Selectable {
 public:
  Callbacks<> onClick;

  void OnPointerClick(PointerEventData& data) override;
  // The same as a tap, from code.
  void Press();
};

}  // namespace engine
