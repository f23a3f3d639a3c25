#pragma once

#include "platform/core/Component.h"

// The jump button: a press jumps, holding it swims up.
class Jump : public engine::Component {
 public:
  void OnPointerDown(engine::PointerEventData&) override;
  void OnPointerUp(engine::PointerEventData&) override;
  void OnPointerExit(engine::PointerEventData&) override;
};
