#pragma once

#include "platform/core/Component.h"
#include "platform/core/Object.h"

class ZoomCamera;

// The settings checkbox that turns the zoom view on or off; sits on a Toggle.
class ZoomCheckbox : public engine::Component {
 public:
  engine::Ref<ZoomCamera> zoomCamera;
  bool isOn = false;

  void Fields(engine::FieldVisitor& v) override;
  void Awake() override;

  bool IsOn() const { return isOn; }
  // Sets the checkbox to value and passes it on to the zoom camera.
  void IsOn(bool value);
  // Reads the checkbox; the Toggle's change event calls it.
  void OnToggleChange();

 private:
  ZoomCamera* camera() const;
};
