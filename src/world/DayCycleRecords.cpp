#include "world/DayCycleRecords.h"

#include "simulation/DayCycle.h"
#include "world/New_WorldJSON.h"

namespace DayCycleRecords {

void Load(const SettingsJSON& settings) {
  DayCycle* day = DayCycle::dayCycle.get();
  if (!day || !settings.day_settings) return;
  const DayCycleJSON& d = *settings.day_settings;
  day->Day = d.is_day;
  day->WorldTime = d.world_time;
  day->t = d.T;
  // The cycle showed its first look before the world was read: show the loaded one.
  day->ShowPhaseLook();
}

void Save(SettingsJSON& settings) {
  const DayCycle* day = DayCycle::dayCycle.get();
  if (!day) return;
  DayCycleJSON& d = settings.day_settings.emplace();
  d.is_day = day->Day;
  d.world_time = day->WorldTime;
  d.T = day->t;
}

}  // namespace DayCycleRecords
