#pragma once

#include "platform/core/Component.h"
#include "platform/core/Object.h"

// The zoom view: a second camera over the spot under the finger, drawing into
// the interface picture zoomCameraTexture while a block is being broken.
class ZoomCamera : public engine::Component {
 public:
  static inline engine::Ref<ZoomCamera> zoomCamera;

  engine::Ref<engine::Entity> zoomCameraTexture;
  bool isEnabled = false;  // the player's setting
  bool state = false;      // the view is on screen

  void Fields(engine::FieldVisitor& v) override;
  void Start() override;
  void LateUpdate() override;

  void SwitchON();
  void SwitchOFF();

 private:
  void Show(bool shown);
};
