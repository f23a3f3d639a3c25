/*
 * Turns a broken furnace's contents into dropped items, closing its panel first and leaving the
 * block's own drop to BlockManager last.
 */
#include "blocks/FurnaceBlockManager.h"

#include "data/BakeRecipe.h"
#include "data/FuelObject.h"
#include "inventory/DroppedItemsManager.h"
#include "inventory/FurnaceManager.h"
#include "inventory/NewInventoryManager.h"
#include "platform/core/Entity.h"
#include "platform/core/Random.h"

void FurnaceBlockManager::DropItem() {
  if (auto* furnace = GetComponent<FurnaceManager>()) {
    // The panel must not go on showing stacks that are now in the world.
    NewInventoryManager::Close(furnace->OpenPanel());
    const engine::Vector3 p = entity()->position();
    DroppedItemsManager* drops = DroppedItemsManager::manager.get();
    // Skips a stack with no item or a count of zero or less, and everything when there is no drops
    // manager.
    auto drop = [&](const Item* item, int count) {
      if (!drops || !item || count <= 0) return;
      const float u = engine::Random::Range(-0.5f, 0.5f);
      drops->dropItem(item, {p.x + u, p.y, p.z}, count);
    };
    // The raw stack is held as a recipe and a count, so without a recipe nothing raw is dropped.
    drop(furnace->bake_recipe ? furnace->bake_recipe->slotItem : nullptr, furnace->rawItemCount);
    drop(furnace->fuel ? furnace->fuel->fuelItem : nullptr, furnace->fuelCount);
    drop(furnace->bakedItem, furnace->finalItemCount);
  }
  BlockManager::DropItem();
}
