/*
 * An item with a food amount, told apart by its type.
 */
#pragma once

#include "data/Item.h"

class Food : public Item {
 public:
  int food_amount = 0;
};
