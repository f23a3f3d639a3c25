#pragma once

#include <string>
#include <vector>

#include "InventoryFixture.h"
#include "data/AdvancedCraftingRecipe.h"
#include "inventory/AdvancedCraftingManager.h"
#include "inventory/ChestGUIManager.h"
#include "inventory/ChestItemManager.h"
#include "inventory/ChestManager.h"
#include "inventory/CraftingSlotDropManager.h"
#include "inventory/FurnaceGUIManager.h"
#include "inventory/FurnaceManager.h"
#include "inventory/ItemMoving.h"
#include "inventory/NormalCraftingManager.h"
#include "platform/ui/PointerEventData.h"

namespace inventory_test {

// The inventory fixture with a catalogue for crafting, baking and burning,
// all records of our own: wood makes planks, planks make sticks and a table,
// planks and sticks a pickaxe; ore bakes into ingots, wood into coal; coal
// burns 10 seconds, wood 15. Torches stack to 10 only.
class ContainerTest : public InventoryTest {
 protected:
  void SetUp() override {
    InventoryTest::SetUp();
    // The player stands still beside the blocks whatever the time.
    player->GetComponent<engine::Rigidbody2D>()->SetBodyType(engine::RigidbodyType2D::kStatic);
    auto item = [](Item& i, const char* name, int limit = 64) {
      i.name = name;
      i.stackLimit = limit;
    };
    item(wood, "Wood");
    item(plank, "WoodenPlank");
    item(table, "Crafting Table");
    item(ore, "Iron Ore");
    item(ingot, "Iron Ingot");
    item(coal, "Coal");
    item(torch, "Torch", 10);
    item(sword, "Iron Sword", 1);
    sword.durability = 251;

    planks = {&wood, 1, nullptr, 0, &plank, 4};
    sticks = {&plank, 2, nullptr, 0, &stick, 4};
    tables = {&plank, 4, nullptr, 0, &table, 1};
    torches = {&coal, 1, &stick, 1, &torch, 4};
    swords = {&plank, 1, &stick, 1, &sword, 251};
    advPlanks = {&wood, 1, nullptr, 0, nullptr, 0, &plank, 4};
    advPickaxe = {&plank, 3, &stick, 2, nullptr, 0, &pickaxe, 60};
    advSword = {&ingot, 2, &stick, 1, &coal, 1, &sword, 251};
    ingots = {&ore, &ingot};
    charcoal = {&wood, &coal};
    coalFuel = {&coal, 10};
    woodFuel = {&wood, 15};

    database->itemList = {&dirt,  &stone, &stick, &pickaxe, &wood,  &plank,
                          &table, &ore,   &ingot, &coal,    &torch, &sword};
    database->normalCraftingRecipeDatabase = {&planks, &sticks, &tables, &torches, &swords};
    database->adv_Blocks = {};
    database->adv_Materials = {&advPlanks};
    database->adv_Tools = {&advPickaxe, &advSword};
    database->bakeRecipeDatabase = {&ingots, &charcoal};
    database->fuelDatabase = {&coalFuel, &woodFuel};
  }

  // The inventory opened with a panel from its template, as a block's tap does.
  engine::Entity* OpenPanel(const char* path) {
    engine::Entity* panel = inventory->PlaceSidePanel(*Load(path));
    inventory->switchInventory(true);
    return panel;
  }
  NormalCraftingManager* OpenCrafting() {
    inventory->openNormalCrafting();
    inventory->switchInventory(true);
    Frame();
    return inventory->SidePanel()->GetComponent<NormalCraftingManager>();
  }
  AdvancedCraftingManager* OpenTable() {
    auto* panel = OpenPanel("InventoryTypes/InventoryAdvancedCrafting")
                      ->GetComponent<AdvancedCraftingManager>();
    Frame();
    return panel;
  }
  // A block from the game's template, standing beside the player.
  engine::Entity* PlaceBlock(const char* prefab, engine::Vector3 at = {1, 0, 0}) {
    const auto* tmpl = Load(prefab);
    return engine::Instantiate(*tmpl, at, tmpl->rotation(), nullptr, &scene);
  }

  // A stack dropped onto a slot entity, as the event system delivers it.
  void DropOnto(ItemManager* source, engine::Entity* slotEntity) {
    engine::PointerEventData data;
    data.pointerDrag = source->entity();
    for (const auto& c : slotEntity->components()) c->OnDrop(data);
  }
  static ItemManager* Stack(CraftingSlotDropManager* slot) { return slot->items(); }
  // How many of item the inventory holds.
  int Held(const Item* item) {
    int n = 0;
    for (size_t i = 0; i < inventory->slots.size(); ++i)
      if (Slot(i)->item == item) n += Slot(i)->amount;
    return n;
  }

  Item plank, ore, ingot, coal, torch;
  Block wood, table;
  Tool sword;
  NormalCraftingRecipe planks, sticks, tables, torches, swords;
  AdvancedCraftingRecipe advPlanks, advPickaxe, advSword;
  BakeRecipe ingots, charcoal;
  FuelObject coalFuel, woodFuel;
};

}  // namespace inventory_test
