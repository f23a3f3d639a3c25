#pragma once

#include "platform/core/Component.h"
#include "platform/core/Object.h"

// The world's clock as the folders below the simulation see it: whether it is
// day (a bed lets the player sleep only at night) and the morning after a
// night's sleep. DayCycle (in simulation/) is the clock of the game.
class DayClock : public engine::Component {
 public:
  // The scene's clock: the first one created (DayCycle.dayCycle).
  static inline engine::Ref<DayClock> current;

  virtual bool isDay() const = 0;
  // Makes it day at once.
  virtual void setDay() = 0;
};
