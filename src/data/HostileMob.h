/*
 * A mob with a damage value, 0 until set.
 */
#pragma once

#include "data/Mob.h"

class HostileMob : public Mob {
 public:
  int damage = 0;
};
