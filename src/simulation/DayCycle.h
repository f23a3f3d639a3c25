#pragma once

#include "data/DayClock.h"
#include "platform/core/Object.h"

// The world's clock. For now only whether it is day, as the world file has
// it (the loader sets it and the saver reads it back), and the call that makes
// it morning; the turning of day and night, the sky and the light come with
// the rest of the clock.
class DayCycle : public DayClock {
 public:
  static inline engine::Ref<DayCycle> dayCycle;

  bool Day = true;
  float WorldTime = 0;
  float t = 0;

  void Fields(engine::FieldVisitor& v) override;
  void Awake() override;

  bool isDay() const override { return Day; }
  void setDay() override;
};
