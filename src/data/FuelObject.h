#pragma once

class Item;

class FuelObject {
 public:
  const Item* fuelItem = nullptr;
  float duration = 0;  // seconds one unit burns
};
