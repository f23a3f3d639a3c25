#pragma once

#include "platform/core/Object.h"
#include "platform/ui/Callbacks.h"
#include "platform/ui/Selectable.h"

namespace engine {

// A checkbox: a tap flips isOn; the check graphic shows while on.
class Toggle : public Selectable {
 public:
  Ref<Graphic> graphic;
  Callbacks<bool> onValueChanged;

  void Fields(FieldVisitor& v) override;
  void Awake() override;
  void OnPointerClick(PointerEventData& data) override;

  bool isOn() const { return isOn_; }
  // Calls onValueChanged when the state changes.
  void SetIsOn(bool on);
  void SetIsOnWithoutNotify(bool on);

 private:
  bool isOn_ = true;
};

}  // namespace engine
