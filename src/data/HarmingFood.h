#pragma once

#include "data/Food.h"

// Food that hurts right after it is eaten.
class HarmingFood : public Food {
 public:
  int damage = 0;
};
