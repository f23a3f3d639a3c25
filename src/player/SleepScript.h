#pragma once

#include "platform/core/Component.h"
#include "platform/core/Math.h"
#include "platform/core/Object.h"

class DayClock;
namespace engine {
class Animator;
}

// Holds the player on a bed through the night, then wakes them on top of it
// in the morning with the spawn point moved there.
class SleepScript : public engine::Component {
 public:
  engine::Ref<engine::Animator> anim;
  engine::Ref<DayClock> Daycontrol;
  bool sleep = false;
  float sleepTime = 3;
  float currSleepTime = 0;
  engine::Vector3 SleepPosition;

  void Fields(engine::FieldVisitor& v) override;
  void Update() override;

  void Sleep(engine::Vector3 BedPosition);

  static SleepScript* Of();
};
