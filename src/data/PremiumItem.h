#pragma once

class Item;

// An offer of the coin shop.
class PremiumItem {
 public:
  const Item* item = nullptr;
  int price = 0;
  int amount = 1;
};
