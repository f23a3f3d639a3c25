#pragma once

#include <cstdint>

class Item;

// One slot of a chest's contents, kept on the chest block whatever the panel does.
struct ChestSlotData {
  const Item* item = nullptr;
  int32_t amount = 0;

  bool operator==(const ChestSlotData&) const = default;
};
