#pragma once

#include "platform/core/Component.h"

// Takes pointer presses on an interface element so they count as interface
// touches and reach nothing else.
class CheckGuiElement : public engine::Component {
 public:
  void OnPointerDown(engine::PointerEventData&) override {}
  void OnPointerUp(engine::PointerEventData&) override {}
  void OnPointerExit(engine::PointerEventData&) override {}
};
