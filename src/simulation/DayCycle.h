#pragma once

#include "platform/core/Component.h"
#include "platform/core/Object.h"

// The world's clock. For now only whether it is day, and the call that makes
// it morning; the turning of day and night, the sky and the light come with
// the rest of the clock.
class DayCycle : public engine::Component {
 public:
  static inline engine::Ref<DayCycle> dayCycle;

  bool Day = true;
  float WorldTime = 0;
  float t = 0;

  void Fields(engine::FieldVisitor& v) override;
  void Awake() override;

  void setDay();
};
