#include "simulation/DayCycle.h"

#include "world/WorldSession.h"
#include "platform/core/ComponentRegistry.h"
#include "platform/core/Entity.h"
#include "platform/core/FieldVisitor.h"

void DayCycle::Fields(engine::FieldVisitor& v) {
  v("Day", Day);
  v("WorldTime", WorldTime);
  v("t", t);
}

void DayCycle::Awake() {
  if (!dayCycle) dayCycle = this;
  DayClock::Register(this);
}

// The world is loaded on the first frame's start, before any update.
void DayCycle::Update() {
  if (!read_) ReadWorld();
}

void DayCycle::ReadWorld() {
  read_ = true;
  const WorldSession* session = WorldSession::Find(entity()->scene());
  if (!session || !session->loaded || !session->settings.day_settings) return;
  const DayCycleJSON& d = *session->settings.day_settings;
  Day = d.is_day;
  WorldTime = d.world_time;
  t = d.T;
}

void DayCycle::WriteWorld() const {
  WorldSession* session = WorldSession::Find(entity()->scene());
  if (!session || !session->loaded) return;
  DayCycleJSON& d = session->settings.day_settings.emplace();
  d.is_day = Day;
  d.world_time = WorldTime;
  d.T = t;
}

void DayCycle::setDay() {
  if (!read_) ReadWorld();
  Day = true;
  t = 0.95f;
  WorldTime = 0;
  WriteWorld();
}

BRUMORA_COMPONENT(DayCycle)
