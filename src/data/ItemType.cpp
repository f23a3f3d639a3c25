/*
 * Classifies by dynamic_cast, which also accepts subclasses: a HarmingFood passes the Food test
 * and yields ItemType::food.
 */
#include "data/ItemType.h"

#include "data/Block.h"
#include "data/Food.h"
#include "data/Tool.h"

ItemType ItemTypeOf(const Item* item) {
  if (dynamic_cast<const Block*>(item)) return ItemType::block;
  if (dynamic_cast<const Tool*>(item)) return ItemType::tool;
  if (dynamic_cast<const Food*>(item)) return ItemType::food;
  return ItemType::item;
}
