#include "simulation/DayCycle.h"

#include "platform/core/FieldVisitor.h"

void DayCycle::Fields(engine::FieldVisitor& v) {
  v("Day", Day);
  v("WorldTime", WorldTime);
  v("t", t);
}

void DayCycle::Awake() {
  if (!dayCycle) dayCycle = this;
  if (!current) current = this;
}

void DayCycle::setDay() {
  Day = true;
  t = 0.95f;
  WorldTime = 0;
}
