/*
 * Smooths the frame time in Update and writes the resulting rate in LateUpdate, after it.
 */
#include "ui/FPSCount.h"

#include <cmath>
#include <string>

#include "platform/core/Entity.h"
#include "platform/core/FieldVisitor.h"
#include "platform/core/Time.h"
#include "platform/ui/Text.h"

void FPSCount::Fields(engine::FieldVisitor& v) {
  v("deltaTime", deltaTime);
}

void FPSCount::Update() {
  // Moves a tenth of the way each frame: from 0, a first frame of 0.02 s gives 0.002, shown as
  // 500.
  deltaTime += (engine::Time::deltaTime - deltaTime) * 0.1f;
}

std::string FPSCount::Label(float smoothedFrameTime) {
  // Written as a negation so that NaN gives an empty label too.
  if (!(smoothedFrameTime > 0) || !std::isfinite(smoothedFrameTime)) return "";
  // Halves go to the even neighbour, as the default rounding mode does.
  return "FPS: " + std::to_string(int64_t(std::nearbyint(1.0 / smoothedFrameTime)));
}

void FPSCount::Show() {
  if (engine::Text* label = GetComponent<engine::Text>()) label->text = Label(deltaTime);
}
