/*
 * Grows a sapling into a tree and pops it off as an item once nothing solid is left beneath it.
 * Start works out the tree's cells from the sapling's position, looks for its ground and starts
 * the slow timer. A run of that timer calls GrowSapling, which either waits for a later run or
 * builds the tree and destroys the sapling. CheckSourceBlock handles the loss of the ground,
 * reached through SupportGone.
 */
#include "simulation/SaplingManager.h"

#include "blocks/BlockManager.h"
#include "blocks/LeavesBlockManager.h"
#include "data/Block.h"
#include "platform/core/Entity.h"
#include "platform/core/EntityTemplate.h"
#include "platform/core/FieldVisitor.h"
#include "platform/core/Log.h"
#include "platform/core/Scene.h"
#include "platform/physics/Collider2D.h"
#include "simulation/PlantTimer.h"

namespace {
// The two leaves of every grown tree that always give a sapling.
constexpr size_t kSaplingLeaves[] = {2, 3};
}  // namespace

void SaplingManager::Fields(engine::FieldVisitor& v) {
  v("wood", wood);
  v("leaves", leaves);
  v("dirt", dirt);
  v("grass", grass);
  v("ground", ground);
  v("leaves_Block", leaves_Block);
  v("occupants", occupants);
}

// Settle comes last: with no ground found it runs CheckSourceBlock at once, and that reads pos.
void SaplingManager::Start() {
  tr_blocks = scene()->Find("Blocks");
  pos = entity()->position();
  const float x = pos.x, y = pos.y;
  // Cells lie half a unit apart: a sapling at (4, 10) gets its trunk at y 10, 10.5, 11, 11.5 and
  // 12. The first leaf, at (4, 12), shares the top trunk cell's x and y and differs only in z.
  trunk_positions = {{x, y}, {x, y + 0.5f}, {x, y + 1}, {x, y + 1.5f}, {x, y + 2}};
  leaves_positions = {
      {x, y + 2, -1},          {x, y + 2.5f, 0},     {x, y + 3, 0},        {x - 0.5f, y + 2, 0},
      {x - 0.5f, y + 2.5f, 0}, {x - 0.5f, y + 3, 0}, {x + 0.5f, y + 2, 0}, {x + 0.5f, y + 2.5f, 0},
      {x + 0.5f, y + 3, 0},    {x + 1, y + 2, 0},    {x + 1, y + 2.5f, 0}, {x - 1, y + 2, 0},
      {x - 1, y + 2.5f, 0},
  };
  engine::Entity* below = BlockProbe::SolidAt({x, y - 0.5f}, ground);
  // Another kind of block leaves source_block null, so Settle turns to CheckSourceBlock, which
  // waits on that block instead.
  if (IsGround(BlockProbe::BlockOf(below))) source_block = below;
  PlantTimer::Start(*this, "GrowSapling", kMinPeriod, kMaxPeriod, [this] { GrowSapling(); });
  Settle(source_block.get());
}

void SaplingManager::CheckSourceBlock() {
  if (source_block) return;
  engine::Entity* below = BlockProbe::SolidAt({pos.x, pos.y - 0.5f}, ground);
  if (!below) {
    const BlockManager* self = GetComponent<BlockManager>();
    PopOff(self ? self->block : nullptr, pos);
    return;
  }
  // Dirt or grass (the dirt below just turned into grass) carries it now; any
  // other block leaves it waiting until that block goes.
  if (IsGround(BlockProbe::BlockOf(below))) source_block = below;
  // Each watch reports one going, so the block found now needs its own, even when it is neither
  // dirt nor grass.
  RestOn(below);
}

std::vector<engine::Collider2D*> SaplingManager::ReturnTrunkColliders() const {
  std::vector<engine::Collider2D*> found;
  for (size_t i = 0; i < trunk_positions.size(); ++i) {
    // The sapling's own cell holds the sapling: only an occupant counts there.
    engine::Collider2D* c =
        BlockProbe::Occupant(trunk_positions[i], i == 0 ? 0 : ground, occupants);
    // Free cells are left out, so an empty list means a clear trunk.
    if (c) found.push_back(c);
  }
  return found;
}

// Free cells stay in as nulls: entry i must match leaves_positions[i], since GrowSapling skips
// leaves by that index.
std::vector<engine::Collider2D*> SaplingManager::ReturnLeavesColliders() const {
  std::vector<engine::Collider2D*> found;
  found.reserve(leaves_positions.size());
  for (const engine::Vector3& leaf : leaves_positions)
    found.push_back(BlockProbe::Occupant({leaf.x, leaf.y}, ground, occupants));
  return found;
}

void SaplingManager::GrowSapling() {
  engine::Entity* self = entity();
  if (self->destroyPending()) return;  // broken this frame
  if (!wood || !leaves) {
    engine::Log::Warning(self->name(), ": no tree templates; the sapling cannot grow");
    CancelInvoke("GrowSapling");
    return;
  }
  // One obstacle in the trunk stops the growth, while the leaves may lose some cells: with 4 taken
  // the tree grows with 9 leaves, with 5 it waits.
  if (!ReturnTrunkColliders().empty()) return;
  // Looked up before any wood is placed, so the new trunk cannot count as an obstacle to its own
  // leaves.
  const std::vector<engine::Collider2D*> taken = ReturnLeavesColliders();
  int skipped = 0;
  for (const engine::Collider2D* c : taken) skipped += c ? 1 : 0;
  if (skipped > kMaxSkippedLeaves) return;

  engine::Entity* parent = tr_blocks ? tr_blocks.get() : self->parent();
  for (const engine::Vector2& cell : trunk_positions) {
    engine::Entity* e = engine::Instantiate(*wood, {cell.x, cell.y, 0}, {}, parent);
    if (e) e->SetName(wood->root().name);
  }
  const std::string leafName = leaves_Block ? leaves_Block->name : leaves->root().name;
  for (size_t i = 0; i < leaves_positions.size(); ++i) {
    if (taken[i]) continue;
    engine::Entity* e = engine::Instantiate(*leaves, leaves_positions[i], {}, parent);
    if (!e) continue;
    e->SetName(leafName);
    // Compares the cell's index, not the number of leaves placed: when cell 2 is taken, its
    // sapling is lost and no other leaf takes over.
    for (size_t keeps : kSaplingLeaves)
      if (i == keeps)
        if (auto* manager = e->GetComponent<LeavesBlockManager>()) manager->dropSapling = true;
  }
  self->scene()->Destroy(self);
}
