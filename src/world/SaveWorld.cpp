/*
 * Collects the live scene into a New_WorldJSON and writes it to the world's file. Save is the
 * centre: it requires a loaded session, calls BuildWorld, repairs the numbers, and writes the text
 * after any backup the session owes. Pausing and quitting go through it too. When it returns
 * false, an empty lastFailure_ means there was no loaded world to save, and a filled one means
 * writing failed; callers show or log only the second. BuildWorld prefers live values and falls
 * back to the session's loaded records for several parts that are not in the scene.
 */
#include "world/SaveWorld.h"

#include "blocks/BlockManager.h"
#include "data/BakeRecipe.h"
#include "data/Block.h"
#include "data/FuelObject.h"
#include "data/Item.h"
#include "data/PlayerManager.h"
#include "economy/PremiumShopManager.h"
#include "inventory/ChestManager.h"
#include "inventory/DroppedItem.h"
#include "inventory/DroppedItemsManager.h"
#include "inventory/FurnaceManager.h"
#include "inventory/ItemManager.h"
#include "inventory/NewInventoryManager.h"
#include "inventory/SlotDropManager.h"
#include "world/DayCycleRecords.h"
#include "world/PlayerRecords.h"
#include "world/SettingsRecords.h"
#include "mobs/MobManager.h"
#include "simulation/LiquidManager.h"
#include "world/WorldFiles.h"
#include "world/WorldFormat.h"
#include "world/WorldNotices.h"
#include "world/WorldRepair.h"
#include "world/WorldSession.h"
#include "platform/core/Log.h"
#include "platform/core/Scene.h"
#include "platform/render/Camera.h"

// The argument is ignored, so the world is saved on going to the background and again on coming
// back.
void SaveWorld::OnApplicationPause(bool) {
  // Going to the background and back fails twice: the box on screen says it already.
  if (!Save() && !lastFailure_.empty() && !failureBox_) ShowFailure(false);
}

void SaveWorld::ShowFailure(bool leaving) {
  // Removes the box that is still up, so there is never more than one and a notice from pausing
  // gives way to the one for leaving.
  if (engine::Entity* shown = failureBox_.get()) shown->scene()->Destroy(shown);
  failureBox_ = WorldNotices::ShowWorldNotSaved(lastFailure_, leaving);
  // Remembered separately because failureBox_ holds either kind of notice.
  failureBoxLeaving_ = leaving;
}

void SaveWorld::OnApplicationQuit() {
  // Nothing can be shown any more: the log keeps why.
  if (!Save() && !lastFailure_.empty())
    engine::Log::Error("the game closes without saving world ", WorldFiles::CurrentWorldIndex(),
                       ": ", lastFailure_);
}

namespace {

// A null item becomes a null name, which is how the records mark an empty slot.
std::optional<std::string> NameOf(const Item* item) {
  return item ? std::optional<std::string>(item->name) : std::nullopt;
}

}  // namespace

ChestJSON SaveWorld::GetChestJSON(engine::Entity* chest) {
  ChestJSON c;
  const engine::Vector3 p = chest->position();
  c.x_pos = p.x;
  c.y_pos = p.y;
  c.z_pos = p.z;
  // The list is created before the component is looked up, so a chest without a ChestManager is
  // saved with an empty list. Empty slots are written too, which keeps the others in position.
  auto& slots = c.slots.emplace();
  if (const auto* contents = chest->GetComponent<ChestManager>())
    for (const ChestSlotData& record : contents->slots)
      slots.push_back({NameOf(record.item), record.amount});
  return c;
}

FurnaceJSON SaveWorld::GetFurnaceJSON(engine::Entity* furnace) {
  FurnaceJSON f;
  if (const auto* state = furnace->GetComponent<FurnaceManager>()) {
    // Two nulls are possible here: no recipe, caught by the condition, and a recipe without an
    // item, caught by NameOf. The fuel names below work the same way.
    f.bake_recipe_name = NameOf(state->bake_recipe ? state->bake_recipe->slotItem : nullptr);
    f.raw_item_amount = state->rawItemCount;
    f.final_item_name = NameOf(state->bakedItem);
    f.final_item_amount = state->finalItemCount;
    f.current_baking_time = state->currentBakingTime;
    f.fuel_name = NameOf(state->fuel ? state->fuel->fuelItem : nullptr);
    f.fuel_amount = state->fuelCount;
    f.current_fuel_name = NameOf(state->currentFuel ? state->currentFuel->fuelItem : nullptr);
    f.fuel_left = state->fuelLeft;
    f.is_baking = state->isBaking;
    f.is_using_fuel = state->isUsingFuel;
  }
  // Read outside the check above, so a furnace without its component is still saved in its place,
  // with empty contents.
  const engine::Vector3 p = furnace->position();
  f.x_pos = p.x;
  f.y_pos = p.y;
  f.z_pos = p.z;
  return f;
}

// Returns the items lying in an open side panel to the inventory. BuildWorld needs this before it
// reads the slots, or those items would be missing from the saved world.
void SaveWorld::HandBackSidePanel() {
  NewInventoryManager* inventory = NewInventoryManager::inventoryManager.get();
  if (!inventory) return;
  engine::Entity* area = tr_additional_content.get();
  // A panel replaced or closed this frame has handed its items back already.
  engine::Entity* first = nullptr;
  if (area)
    for (const auto& child : area->children())
      if (!first && !child->destroyPending()) first = child.get();
  // The panel lies in the inventory's own side-panel area when the scene's is empty.
  if (!first) first = inventory->SidePanel();
  // Handed over once: the slots show the recipe again, so neither closing
  // the panel later nor a drag already under way gives the items a second time.
  inventory->HandBack(first);
}

std::optional<New_WorldJSON> SaveWorld::BuildWorld() {
  WorldSession* session = WorldSession::Find(entity()->scene());
  // Without a loaded session there is nothing to fall back on, and the scene may not hold the
  // world yet, so no record is built.
  if (!session || !session->loaded) return std::nullopt;
  HandBackSidePanel();
  New_WorldJSON w;

  // Player: starts from what was loaded, live values over it where their
  // components exist.
  PlayerJSON& P = w.player.emplace(session->player);
  // The player, camera, mode and coins are each looked up on their own; where one is absent, the
  // values copied from the session stay.
  if (engine::Entity* player = PlayerManager::player.get()) {
    const engine::Vector3 p = player->position();
    P.x_pos_player = p.x;
    P.y_pos_player = p.y;
  }
  if (engine::Camera* camera = engine::Camera::main()) {
    const engine::Vector3 c = camera->entity()->position();
    P.x_pos_camera = c.x;
    P.y_pos_camera = c.y;
    P.camera_size = camera->orthographicSize;
  }
  if (PlayerManager* manager = PlayerManager::playerManager.get())
    P.playmode = int(manager->playmode);
  if (const PremiumShopManager* shop = PremiumShopManager::premium_shop_manager.get())
    P.coin_amount = shop->getCoin_amount();

  // Works on a copy, so the session keeps its settings as loaded while the calls below write the
  // current values over it.
  SettingsJSON& S = w.settings.emplace(session->settings);
  if (!S.day_settings) S.day_settings.emplace();
  SettingsRecords::Save(S, *this);
  PlayerRecords::Save(P, S, control_dropdown.get());
  DayCycleRecords::Save(S);

  auto& blocks = w.blocks.emplace();
  auto& chests = w.chests.emplace();
  auto& furnaces = w.furnaces.emplace();
  if (engine::Entity* container = tr_blocks.get()) {
    // An upper bound, since chests and furnaces are children of the same container but go to other
    // lists.
    blocks.reserve(container->childCount());
    for (const auto& child : container->children()) {
      if (child->destroyPending()) continue;  // broken this frame
      const BlockManager* manager = child->GetComponent<BlockManager>();
      if (!manager || !manager->block) {
        engine::Log::Warning("saving: ", child->name(),
                             " under the blocks is not a block; left out");
        continue;
      }
      const std::string& name = manager->block->name;
      // The same split as for legacy worlds: these two carry contents, so they must not end up
      // among the plain blocks.
      if (name == "Chest") {
        chests.push_back(GetChestJSON(child.get()));
      } else if (name == "Furnace") {
        furnaces.push_back(GetFurnaceJSON(child.get()));
      } else {
        const engine::Vector3 p = child->position();
        blocks.push_back({name, p.x, p.y, p.z});
      }
    }
  }

  // Inventory, in slot order.
  auto& slots = w.slots.emplace();
  if (NewInventoryManager* inventory = NewInventoryManager::inventoryManager.get()) {
    for (const auto& slot : inventory->slots) {
      const ItemManager* items = slot ? slot->slotItemManager.get() : nullptr;
      // A slot without an item manager adds no entry, while an empty slot that has one is kept
      // with a null name.
      if (!items) continue;
      slots.push_back({items->item ? std::optional<std::string>(items->item->name) : std::nullopt,
                       items->amount});
    }
  } else if (session->slots) {
    slots = *session->slots;
  }

  // Dropped items lie under their container once their factory exists.
  auto& dropped = w.droppedItems.emplace();
  // Until the factory exists, the container does not yet hold the loaded items. Reading it then
  // would save too few, so the session's list is used instead.
  if (DroppedItemsManager::manager) {
    if (engine::Entity* container = tr_dropped_items.get()) {
      for (const auto& child : container->children()) {
        const DroppedItem* d = child->GetComponent<DroppedItem>();
        if (!d || !d->item || child->destroyPending()) continue;
        const engine::Vector3 p = child->position();
        dropped.push_back({d->item->name, p.x, p.y, p.z, d->timeLetfToDestroy, d->amount});
      }
    }
  } else {
    dropped = session->droppedItems;
  }

  // Liquid cells, in child order.
  auto& liquids = w.liquids.emplace();
  if (engine::Entity* container = tr_liquids.get()) {
    for (const auto& child : container->children()) {
      const LiquidManager* cell = child->GetComponent<LiquidManager>();
      if (!cell || child->destroyPending()) continue;
      const engine::Vector3 p = child->position();
      // The liquid's name is the entity's own name, so renaming these entities in the scene
      // changes what is written to the file.
      liquids.push_back({child->name(), p.x, p.y, p.z, cell->isSource, cell->liquidIndex,
                         cell->direction, cell->isFull, cell->source_x_pos, cell->source_y_pos});
    }
  } else {
    liquids = session->liquids;
  }
  // Runs after both branches, so cells copied from the session are treated like live ones. A
  // source cell with source_x_pos 12 is written with 0, while a flowing cell keeps its 12.
  for (LiquidJSON& cell : liquids) {
    if (cell.is_source) {
      cell.source_x_pos = 0;
      cell.source_y_pos = 0;
    }
  }
  // Mobs, in child order. A dead one is not kept: it would come back dead and
  // drop its items again.
  auto& mobs = w.mobs.emplace();
  if (engine::Entity* container = tr_mobs.get()) {
    for (const auto& child : container->children()) {
      const MobManager* m = child->GetComponent<MobManager>();
      if (!m || !m->mob || m->isDead() || child->destroyPending()) continue;
      const engine::Vector3 p = child->position();
      mobs.push_back({m->mob->mob_name, p.x, p.y, p.z, m->mob_health});
    }
  } else {
    mobs = session->mobs;
  }
  return w;
}

bool SaveWorld::Save() {
  // Cleared first, so that a failure from an earlier attempt is not taken for the result of this
  // one.
  lastFailure_.clear();
  WorldSession* session = WorldSession::Find(entity()->scene());
  if (!session || !session->loaded) {
    // Only logged: lastFailure_ stays empty, so pausing shows no box and the menu button leaves
    // without asking.
    if (session && session->protect_file)
      engine::Log::Warning("world ", session->world_index,
                           " was not opened; its file is not written over");
    return false;
  }
  std::optional<New_WorldJSON> world = BuildWorld();
  if (!world) return false;
  // The file only ever gets numbers the game can read back and use.
  for (const std::string& repair : WorldRepair::Repair(*world))
    engine::Log::Warning("saving world ", session->world_index, ": ", repair);
  // The full text is ready before the file is touched.
  const std::string text = WriteWorld(*world);
  const std::string path = WorldFiles::WorldPath(session->world_index);
  std::string reason;
  // The order matters: when an owed backup cannot be written, the second call is not made and the
  // existing file stays as it is.
  if (!session->WriteBackupIfOwed(path, &reason) || !WorldFiles::WriteText(path, text, &reason)) {
    // Must not stay empty, because callers read an empty lastFailure_ as nothing to report.
    lastFailure_ = reason.empty() ? std::string("the file could not be written") : reason;
    return false;
  }
  engine::Log::Info("world ", session->world_index, " saved to ", path);
  return true;
}
