/*
 * Turns a press into one action of the player's hand: eating, attacking, filling a bucket or
 * building. Update refreshes the held item and tries food first, then converts the screen point to
 * the world and passes it to Tap, which tries an attack before it looks at the cell. Each step
 * that uses up the press stops the ones after it. Building is also remembered for the touch, and
 * BlockManager asks for that before it starts a break.
 */
#include "blocks/BuildManager.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "blocks/BlockManager.h"
#include "blocks/LiquidCell.h"
#include "blocks/SpecialPlacementBlock.h"
#include "data/Block.h"
#include "data/Food.h"
#include "data/HarmingFood.h"
#include "data/Tool.h"
#include "economy/AnalyticsEvents.h"
#include "inventory/ItemManager.h"
#include "mobs/MobManager.h"
#include "platform/core/EntityTemplate.h"
#include "platform/core/FieldVisitor.h"
#include "platform/core/Log.h"
#include "platform/core/Scene.h"
#include "platform/input/Input.h"
#include "platform/physics/Collider2D.h"
#include "platform/physics/Physics2D.h"
#include "platform/physics/Rigidbody2D.h"
#include "platform/render/Camera.h"
#include "platform/ui/EventSystem.h"
#include "player/FoodManager.h"
#include "player/HealthManager.h"
#include "player/PlayerAnimation.h"

void BuildManager::Fields(engine::FieldVisitor& v) {
  v("selectedSlot", selectedSlot);
  v("mob_layerMask", mob_layerMask);
  v("world", world);
  v("canAttack", canAttack);
  v("WaterBucket", WaterBucket);
  v("LavaBucket", LavaBucket);
}

void BuildManager::Start() {
  canAttack = true;
  world = scene()->Find("Blocks");
}

engine::Vector2 BuildManager::CellOf(engine::Vector2 point) {
  // nearbyint in the default rounding mode: halfway goes to the even neighbour.
  return {float(std::nearbyint(2.0 * double(point.x)) / 2.0),
          float(std::nearbyint(2.0 * double(point.y)) / 2.0)};
}

bool BuildManager::IsPointerOverUIObject() const {
  engine::Scene* s = scene();
  if (!s) return false;
  return !engine::EventSystem::Of(*s).RaycastAll(engine::Input::mousePosition()).empty();
}

void BuildManager::ResetAttack() {
  canAttack = true;
}

// Marks the touch as spent on building, which keeps BlockManager from starting a break until the
// next press.
void BuildManager::Built() {
  builtThisTouch_ = true;
  AnalyticsEvents::CountBlockBuilded();
}

// A block may receive the press before Update has cleared the flag of the last touch, so the flag
// is disregarded in the frame of a press.
bool BuildManager::TouchHasBuilt() const {
  // A press this frame is a new touch: building, if any, comes after it.
  return builtThisTouch_ && !engine::Input::GetMouseButtonDown(0);
}

void BuildManager::Update() {
  // Without a slot the last item stays selected.
  if (ItemManager* slot = selectedSlot.get()) selectedItem = slot->item;
  if (!engine::Input::GetMouseButtonDown(0)) return;
  // Cleared before the early returns, so a press on the interface or a meal also ends the previous
  // touch.
  builtThisTouch_ = false;
  if (IsPointerOverUIObject()) return;
  if (Eat()) return;
  engine::Camera* camera = engine::Camera::main();
  if (!camera) return;
  const engine::Vector2 screen = engine::Input::mousePosition();
  const engine::Vector2 point = camera->ScreenToWorldPoint({screen.x, screen.y, 0}).xy();
  Tap(point);
  // The press went to the block under it too (a wall behind the new block).
  if (builtThisTouch_) BlockManager::CancelBreakingAt(point);
}

// Returns false when nothing was eaten, so the press goes on to Tap; at 20 food or more a held
// food is not eaten. The gain is capped at max_food, and harmful food still feeds before it hurts.
bool BuildManager::Eat() {
  const auto* food = dynamic_cast<const Food*>(selectedItem);
  ItemManager* slot = selectedSlot.get();
  auto* hunger = entity()->GetComponent<FoodManager>();
  if (!food || !slot || !hunger || hunger->player_food >= 20) return false;
  hunger->player_food = std::min(hunger->player_food + food->food_amount, FoodManager::max_food);
  hunger->UpdateFoodGUI();
  if (const auto* harming = dynamic_cast<const HarmingFood*>(food))
    if (auto* health = entity()->GetComponent<HealthManager>())
      health->RecieveDamage(harming->damage);
  slot->amount -= 1;
  slot->UpdateAmount();
  return true;
}

// Strikes only the first collider found at the exact point. While the cooldown runs it returns
// false, so the same tap may still build.
bool BuildManager::Attack(engine::Vector2 point) {
  if (!canAttack) return false;
  const std::vector<engine::Collider2D*> hits =
      engine::Physics2D::OverlapPointAll(point, mob_layerMask);
  if (hits.empty()) return false;
  engine::Entity* mob = hits.front()->entity();
  // Bare hands and items other than swords deal 2. A sword deals its effectivness and loses one
  // from its slot per hit.
  int damage = 2;
  const auto* tool = dynamic_cast<const Tool*>(selectedItem);
  if (tool && tool->tool == EffectiveTool::sword) {
    damage = tool->effectivness;
    if (ItemManager* slot = selectedSlot.get()) {
      slot->amount -= 1;
      slot->UpdateAmount();
    }
  }
  if (auto* manager = mob->GetComponent<MobManager>()) manager->RecieveDamage(damage);
  const bool right = mob->position().x > entity()->position().x;
  // The collider may have no attached body, so the entity's own is tried next. The push goes up
  // and away from the player.
  engine::Rigidbody2D* body = hits.front()->attachedRigidbody();
  if (!body) body = mob->GetComponent<engine::Rigidbody2D>();
  if (body) body->AddImpulse({right ? 2.0f : -2.0f, 2.0f});
  PlayerAnimation::SetTrigger(right ? "FightRight" : "FightLeft");
  canAttack = false;
  Invoke("ResetAttack", kAttackCoolDown, [this] { ResetAttack(); });
  return true;
}

// Reach is measured to the snapped cell and not to the finger, and cells below kFloor are refused.
// Mobs are hit at the exact point, while blocks and liquids are looked up at the cell.
void BuildManager::Tap(engine::Vector2 point) {
  const engine::Vector2 cell = CellOf(point);
  const engine::Vector3 me = entity()->position();
  const float dx = cell.x - me.x, dy = cell.y - me.y;
  if (cell.y < kFloor || dx * dx + dy * dy > kReach * kReach) return;
  if (Attack(point)) return;

  const std::vector<engine::Collider2D*> found = engine::Physics2D::OverlapPointAll(cell);
  bool wall = false;
  engine::Entity* fluid = nullptr;
  for (engine::Collider2D* collider : found) {
    engine::Entity* e = collider->entity();
    if (e->CompareTag("Wall")) wall = true;
    if (e->CompareTag("Fluid")) {
      fluid = e;
      // An empty bucket ends the tap at the first liquid found, even if FluidPickUp then declines
      // it.
      if (selectedItem && selectedItem->name == "Empty Bucket") {
        FluidPickUp(fluid);
        return;
      }
    }
  }
  const auto* block = dynamic_cast<const Block*>(selectedItem);
  if (!block) return;
  // Building into a liquid washes it out first, even if the placement then refuses.
  if (fluid) scene()->Destroy(fluid);
  // The count was taken before the liquid was washed out, so a liquid makes the cell free whatever
  // the count. Otherwise no collider means free, a lone wall can be built in front of, and a wall
  // with a block before it gives 2 and refuses.
  const size_t n = found.size();
  const bool free = fluid || n == 0;
  const bool inFrontOfWall = n == 1 && wall;
  if (!block->specialPlacement) {
    if (free || inFrontOfWall) PlaceBlock(block, {cell.x, cell.y, 0});
  } else if (block->isWall) {
    // Walls stand at z 0.5 and other blocks at 0, which leaves room for a block in front of a
    // wall.
    if (free) PlaceBlock(block, {cell.x, cell.y, 0.5f});
  } else if (free || inFrontOfWall) {
    const engine::EntityTemplate* tmpl = block->blockPrefab;
    if (!tmpl) return;
    // The entity is created first and its placement component then decides. This branch neither
    // takes from the slot nor calls Built itself.
    engine::Entity* e =
        engine::Instantiate(*tmpl, {cell.x, cell.y, 0}, tmpl->rotation(), world.get(), scene());
    if (!e) return;
    e->SetName(block->name);
    if (auto* placement = e->GetComponent<SpecialPlacementBlock>()) {
      placement->placeBlock(this);
    } else {
      engine::Log::Warning(block->name, " has no placement component; nothing placed");
      scene()->Destroy(e);
    }
  }
}

// The item is spent only once the entity exists, so a missing prefab or a failed instantiation
// costs nothing.
void BuildManager::PlaceBlock(const Block* block, engine::Vector3 position) {
  if (!block || !block->blockPrefab) return;
  const engine::EntityTemplate& tmpl = *block->blockPrefab;
  engine::Entity* e = engine::Instantiate(tmpl, position, tmpl.rotation(), world.get(), scene());
  if (!e) return;
  e->SetName(block->name);
  Built();
  if (ItemManager* slot = selectedSlot.get()) {
    slot->amount -= 1;
    slot->UpdateAmount();
  }
}

// Only a source cell fills the bucket, and the entity's name picks which one. The liquid is
// removed last, so it stays when there is no slot or no matching bucket.
void BuildManager::FluidPickUp(engine::Entity* fluid) {
  if (!fluid) return;
  ItemManager* slot = selectedSlot.get();
  const Item* filled = nullptr;
  const LiquidCell* cell = fluid->GetComponent<LiquidCell>();
  if (cell && cell->isSource) {
    if (fluid->name() == "Water") filled = WaterBucket;
    if (fluid->name() == "Lava") filled = LavaBucket;
  }
  if (!filled || !slot) return;
  slot->setItem(filled);
  scene()->Destroy(fluid);
}
