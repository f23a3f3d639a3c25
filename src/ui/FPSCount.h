#pragma once

#include <string>

#include "platform/core/Component.h"

// The frame-rate counter's label: "FPS: " and the rate of a smoothed frame
// time. Nothing shows before the first frame has been measured.
class FPSCount : public engine::Component {
 public:
  float deltaTime = 0;

  void Fields(engine::FieldVisitor& v) override;
  void Awake() override { Show(); }
  void Update() override;
  void LateUpdate() override { Show(); }

  // The label's text for a smoothed frame time.
  static std::string Label(float smoothedFrameTime);

 private:
  void Show();
};
