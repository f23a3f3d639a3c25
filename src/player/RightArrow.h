#pragma once

#include "platform/core/Component.h"

// The run-right button: held, the player runs right.
class RightArrow : public engine::Component {
 public:
  void OnPointerDown(engine::PointerEventData&) override;
  void OnPointerUp(engine::PointerEventData&) override;
  void OnPointerExit(engine::PointerEventData&) override;
};
