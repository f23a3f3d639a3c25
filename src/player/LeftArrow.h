#pragma once

#include "platform/core/Component.h"

// The run-left button: held, the player runs left.
class LeftArrow : public engine::Component {
 public:
  void OnPointerDown(engine::PointerEventData&) override;
  void OnPointerUp(engine::PointerEventData&) override;
  void OnPointerExit(engine::PointerEventData&) override;
};
