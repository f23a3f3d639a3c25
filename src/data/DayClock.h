#pragma once

#include "platform/core/Component.h"
#include "platform/core/Object.h"

// Whether it is day, for the parts of the game that sit below the world's clock
// (zombies spawn at night and burn by day). The clock component implements it
// and registers itself when its entity is created; the first live one counts.
class DayClock {
 public:
  virtual bool IsDay() const = 0;

  // The scene's clock, or null when there is none (or it went with its scene).
  static const DayClock* Current() {
    engine::Component* c = current_.get();
    return c ? dynamic_cast<const DayClock*>(c) : nullptr;
  }
  static void Register(engine::Component* clock) {
    if (!current_ && dynamic_cast<DayClock*>(clock)) current_ = clock;
  }

 protected:
  ~DayClock() = default;

 private:
  static inline engine::Ref<engine::Component> current_;
};
