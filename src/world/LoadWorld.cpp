#include "world/LoadWorld.h"

#include <string>
#include <vector>

#include "simulation/LiquidManager.h"
#include "blocks/SpecialPlacementBlock.h"
#include "data/Block.h"
#include "data/Mob.h"
#include "data/PlayerManager.h"
#include "data/Playmodes.h"
#include "economy/PremiumShopManager.h"
#include "inventory/ChestManager.h"
#include "inventory/DroppedItemsManager.h"
#include "inventory/FurnaceManager.h"
#include "inventory/ItemManager.h"
#include "inventory/NewInventoryManager.h"
#include "inventory/SlotDropManager.h"
#include "world/DayCycleRecords.h"
#include "world/PlayerRecords.h"
#include "mobs/MobManager.h"
#include "world/WorldCatalogue.h"
#include "world/WorldFiles.h"
#include "world/WorldFormat.h"
#include "world/SettingsRecords.h"
#include "world/WorldNotices.h"
#include "world/WorldRepair.h"
#include "world/WorldSession.h"
#include "platform/core/EntityTemplate.h"
#include "platform/core/Log.h"
#include "platform/core/Resources.h"
#include "platform/core/Scene.h"
#include "platform/render/Camera.h"

namespace {

struct PlacedBlock {
  const Block* block;
  const engine::EntityTemplate* prefab;
  engine::Vector3 position;
};

// Resolves a block definition and its template; null (logged) when either is missing.
const Block* PlaceableBlock(const std::optional<std::string>& name, const char* what) {
  const Block* block = WorldCatalogue::BlockByName(name);
  if (!block || !block->blockPrefab) {
    engine::Log::Warning("world file: ", what, " '", name.value_or("null"),
                         "' is not a block of this game; it is left out");
    return nullptr;
  }
  return block;
}

engine::Entity* Place(const Block& block, engine::Vector3 position, engine::Entity* parent) {
  const engine::EntityTemplate& prefab = *block.blockPrefab;
  engine::Entity* e = engine::Instantiate(prefab, position, prefab.rotation(), parent);
  if (e) e->SetName(block.name);
  return e;
}

void LoadChest(ChestManager& chest, const ChestJSON& c) {
  chest.slots.clear();
  for (const SlotJSON& slot : c.slots.value_or(std::vector<SlotJSON>{}))
    chest.slots.push_back({WorldCatalogue::ItemByName(slot.itemName), slot.amount});
}

void LoadFurnace(FurnaceManager& furnace, const FurnaceJSON& f) {
  furnace.bake_recipe = WorldCatalogue::BakeRecipeByItem(f.bake_recipe_name);
  furnace.rawItemCount = f.raw_item_amount;
  furnace.bakedItem = WorldCatalogue::ItemByName(f.final_item_name);
  furnace.finalItemCount = f.final_item_amount;
  furnace.currentBakingTime = f.current_baking_time;
  furnace.fuel = WorldCatalogue::FuelByItem(f.fuel_name);
  furnace.fuelCount = f.fuel_amount;
  furnace.currentFuel = WorldCatalogue::FuelByItem(f.current_fuel_name);
  furnace.fuelLeft = f.fuel_left;
  furnace.isBaking = f.is_baking;
  furnace.isUsingFuel = f.is_using_fuel;
  // The bake under way goes on with the recipe it started with, which is the
  // raw stack's: without it a bake beside a full output would be cancelled.
  if (furnace.isBaking) furnace.currentbake_recipe = furnace.bake_recipe;
}

}  // namespace

void LoadWorld::LoadExistingWorld() {
  engine::Scene& scene = *entity()->scene();
  WorldSession& session = WorldSession::Of(scene);
  const int n = WorldFiles::CurrentWorldIndex();
  session.world_index = n;
  const std::string path = WorldFiles::WorldPath(n);

  std::string error;
  std::string text = WorldFiles::ReadText(path, error).value_or("");
  if (!error.empty()) engine::Log::Error("cannot read the world: ", error);

  // Nothing is applied unless the whole record is there: a half-loaded world
  // must never be saved over the file.
  ReadResult<New_WorldJSON> result = ReadWorld(text);
  std::string problem;
  if (!result.ok())
    problem = result.error->ToString();
  else if (!result.record)
    problem = error.empty() ? "the file is empty" : error;
  else if (auto missing = MissingWorldMembers(*result.record); !missing.empty())
    problem = "it lacks " + missing.front();
  else if (!WorldCatalogue::Available())
    problem = "the scene has no catalogue to read it with";
  else if (!tr_blocks)
    problem = "the scene has no container for blocks";
  if (!problem.empty()) {
    engine::Log::Error("world ", n, " (", path, ") cannot be opened: ", problem,
                       "; it is left as it is");
    session.protect_file = true;
    WorldNotices::ShowWorldNotOpened(n);
    return;
  }
  New_WorldJSON& w = *result.record;
  // Numbers the game cannot use get usable ones before anything is applied.
  const std::vector<std::string> repairs = WorldRepair::Repair(w);
  for (const std::string& repair : repairs) engine::Log::Warning("world ", n, ": ", repair);
  const PlayerJSON& P = *w.player;
  const SettingsJSON& S = *w.settings;
  int skipped = int(repairs.size());

  // Resolve every record before changing the scene.
  std::vector<PlacedBlock> blocks;
  blocks.reserve(w.blocks->size());
  {
    const Block* last = nullptr;  // worlds are mostly long runs of one block
    for (const BlockJSON& b : *w.blocks) {
      const Block* block =
          last && b.name && *b.name == last->name ? last : PlaceableBlock(b.name, "block");
      if (!block) {
        ++skipped;
        continue;
      }
      last = block;
      blocks.push_back({block, block->blockPrefab, {b.x_pos, b.y_pos, b.z_pos}});
    }
  }
  const Block* chest = w.chests->empty() ? nullptr : PlaceableBlock(std::string("Chest"), "block");
  if (!w.chests->empty() && !chest) skipped += int(w.chests->size());
  const Block* furnace =
      w.furnaces->empty() ? nullptr : PlaceableBlock(std::string("Furnace"), "block");
  if (!w.furnaces->empty() && !furnace) skipped += int(w.furnaces->size());

  std::vector<MobJSON> mobs;
  for (const MobJSON& m : *w.mobs) {
    const Mob* kind = WorldCatalogue::MobByName(m.mobName);
    if (!kind || !kind->mob_prefab) {
      engine::Log::Warning("world file: no mob '", m.mobName.value_or("null"), "'; it is left out");
      ++skipped;
      continue;
    }
    mobs.push_back(m);
  }
  std::vector<DroppedItemJSON>& dropped = *w.droppedItems;  // unknown items went with the repairs

  std::vector<std::pair<const engine::EntityTemplate*, LiquidJSON>> liquids;
  for (const LiquidJSON& l : *w.liquids) {
    const std::string path = "Liquids/" + l.name.value_or("");
    const auto* tmpl = l.name ? engine::Resources::Load<engine::EntityTemplate>(path) : nullptr;
    if (!tmpl) {
      engine::Log::Warning("world file: no liquid '", l.name.value_or("null"), "'; it is left out");
      ++skipped;
      continue;
    }
    liquids.emplace_back(tmpl, l);
  }

  NewInventoryManager* inventory = NewInventoryManager::inventoryManager.get();
  if (inventory && w.slots->size() > inventory->slots.size()) {
    engine::Log::Warning("world file: ", w.slots->size(), " inventory slots for ",
                         inventory->slots.size(), "; the rest are left out");
    skipped += int(w.slots->size() - inventory->slots.size());
  }

  // Player and camera.
  session.player = P;
  if (engine::Entity* player = PlayerManager::player.get())
    player->SetPosition({P.x_pos_player, P.y_pos_player, 0});
  engine::Camera* camera = engine::Camera::main();
  if (camera) camera->entity()->SetPosition({P.x_pos_camera, P.y_pos_camera, -10});
  if (PremiumShopManager* shop = PremiumShopManager::premium_shop_manager.get())
    shop->setCoin_amount(P.coin_amount);
  if (PlayerManager* manager = PlayerManager::playerManager.get())
    manager->playmode = Playmodes(P.playmode);
  if (camera) camera->orthographicSize = P.camera_size;

  // Settings: the live values their controls show.
  session.settings = S;
  SettingsRecords::Load(S, *this);
  PlayerRecords::Load(P, S, control_dropdown.get());
  DayCycleRecords::Load(S);

  // Blocks, chests and furnaces, in file order. A block with its own
  // placement rules is made through its placement entity, as the file holds
  // it and in its place in the order.
  engine::Entity* blockParent = tr_blocks.get();
  std::vector<SpecialPlacementBlock*> placements;
  for (const PlacedBlock& b : blocks) {
    engine::Entity* e = Place(*b.block, b.position, blockParent);
    auto* placement =
        e && b.block->specialPlacement ? e->GetComponent<SpecialPlacementBlock>() : nullptr;
    if (!placement) continue;
    if (placement->PlaceLoaded()) {
      placements.push_back(placement);
    } else {
      engine::Log::Warning("world file: '", b.block->name, "' places no block; it is left out");
      ++skipped;
    }
  }
  // Chests and furnaces keep their contents on their blocks, filled before
  // their first frame.
  if (chest) {
    for (const ChestJSON& c : *w.chests) {
      engine::Entity* e = Place(*chest, {c.x_pos, c.y_pos, c.z_pos}, blockParent);
      if (auto* contents = e ? e->GetComponent<ChestManager>() : nullptr) LoadChest(*contents, c);
    }
  }
  if (furnace) {
    for (const FurnaceJSON& f : *w.furnaces) {
      engine::Entity* e = Place(*furnace, {f.x_pos, f.y_pos, f.z_pos}, blockParent);
      if (auto* state = e ? e->GetComponent<FurnaceManager>() : nullptr) LoadFurnace(*state, f);
    }
  }
  // With every block standing, a torch may lean on one that came later.
  for (SpecialPlacementBlock* placement : placements) placement->SettleLoaded();

  // Inventory: slot i from record i; slots beyond the file keep what they have.
  if (inventory) {
    for (size_t i = 0; i < w.slots->size() && i < inventory->slots.size(); ++i) {
      ItemManager* slot =
          inventory->slots[i] ? inventory->slots[i]->slotItemManager.get() : nullptr;
      if (!slot) continue;
      slot->setItem(WorldCatalogue::ItemByName((*w.slots)[i].itemName));
      slot->setAmount((*w.slots)[i].amount);
    }
  } else {
    session.slots = *w.slots;
  }

  // Dropped items come from their factory, at the loaded time left.
  if (DroppedItemsManager* factory = DroppedItemsManager::manager.get()) {
    for (const DroppedItemJSON& d : dropped)
      factory->dropItem(WorldCatalogue::ItemByName(d.itemName), {d.x_pos, d.y_pos, d.z_pos},
                        d.amount, d.time_left);
  } else {
    session.droppedItems = std::move(dropped);
  }

  // Liquid cells, each from the template of its kind; held without a container.
  if (!tr_liquids) session.liquids = *w.liquids;
  for (const auto& [tmpl, l] : liquids) {
    if (!tr_liquids) break;
    engine::Entity* e = engine::Instantiate(*tmpl, {l.x_pos, l.y_pos, l.z_pos}, tmpl->rotation(),
                                            tr_liquids.get(), &scene);
    if (!e) continue;
    e->SetName(tmpl->root().name);
    if (auto* cell = e->GetComponent<LiquidManager>()) {
      cell->isSource = l.is_source;
      cell->liquidIndex = l.index;
      cell->direction = l.direction;
      cell->isFull = l.isFull;
      cell->source_x_pos = l.source_x_pos;
      cell->source_y_pos = l.source_y_pos;
    }
  }

  // Mobs, each from its kind's template with its stored health: one stored
  // with none dies at once. Held without a container.
  if (engine::Entity* container = tr_mobs.get()) {
    for (const MobJSON& m : mobs)
      MobManager::Create(*WorldCatalogue::MobByName(m.mobName), {m.x_pos, m.y_pos, m.z_pos},
                         container, m.health);
  } else {
    session.mobs = std::move(mobs);
  }

  session.loaded = true;
  if (skipped > 0) {
    engine::Log::Warning("world ", n, ": ", skipped,
                         " records were left out or repaired; the file as it was is kept beside "
                         "it on the first save");
    session.original_text = std::move(text);
  }
}
