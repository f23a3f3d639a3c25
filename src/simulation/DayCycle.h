#pragma once

#include "data/DayClock.h"
#include "platform/core/Component.h"
#include "platform/core/Object.h"

// The world's clock. For now only whether it is day, as the world file has
// it, and the call that makes it morning; the turning of day and night, the
// sky and the light come with the rest of the clock.
class DayCycle : public engine::Component, public DayClock {
 public:
  static inline engine::Ref<DayCycle> dayCycle;

  bool Day = true;
  float WorldTime = 0;
  float t = 0;

  void Fields(engine::FieldVisitor& v) override;
  void Awake() override;
  void Update() override;

  void setDay();
  bool IsDay() const override { return Day; }

 private:
  // Loaded and saved through the world's settings until the clock has its own record.
  void ReadWorld();
  void WriteWorld() const;
  bool read_ = false;
};
