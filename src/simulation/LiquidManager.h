#pragma once

#include <cstdint>

#include "blocks/LiquidCell.h"
#include "platform/core/Math.h"
#include "platform/core/Object.h"
#include "platform/render/Mesh.h"

namespace engine {
class Entity;
class EntityTemplate;
class MeshRenderer;
class Physics2D;
}  // namespace engine

// One 0.5 x 0.5 cell of water or lava. On its own repeating timer (the tick)
// it falls into a free cell below, else spreads sideways up to seven cells
// from where it rests, and it drains one tick after the cell it flows from
// (its `source`) is gone. WaterManager and LavaManager are the two kinds.
//
// A cell whose last tick changed nothing sleeps: while the level around it
// (blocks and liquid cells, LevelStamp) stays as it was and no neighbour
// relinks it, a tick only checks that its source is still there, so a
// settled lake costs almost nothing.
class LiquidManager : public LiquidCell {
 public:
  // Liquid never acts at or flows below this height.
  static constexpr float kFloor = -20;
  // The farthest a flow reaches from the cell it rests at.
  static constexpr int kReach = 7;
  static constexpr float kCell = 0.5f;

  engine::Ref<engine::Entity> source;
  int direction = 0;
  int liquidIndex = 0;
  float leftHeight = 0.45f;
  float rightHeight = 0.45f;
  bool isFull = false;
  bool isLeveled = false;
  float source_x_pos = 0;
  float source_y_pos = 0;
  int ground = 0;
  int liquid = 0;
  int softBlock = 0;
  engine::Ref<engine::Entity> tr_Liquids;
  const engine::EntityTemplate* liquidPrefab = nullptr;
  engine::Ref<engine::Entity> localPlayer;
  engine::Ref<engine::Entity> tr_blocks;
  // Layers of the player and the mobs: cobblestone never forms inside them.
  int occupant = 0;

  void Fields(engine::FieldVisitor& v) override;
  void Start() override;

  // Spread from a resting cell into the neighbour cell pos lying in direction d.
  void checkSides(engine::Vector2 pos, int d);
  // A cobblestone block at pos under "Blocks".
  void putCobblestone(engine::Vector2 pos);
  // Heights from the cell's state, and the surface mesh from them.
  void updateMesh();
  static engine::Mesh CreateMesh(float leftHeight, float rightHeight);

  // The surface heights of a cell in this state (left, then right corner).
  static engine::Vector2 Heights(int direction, int liquidIndex, bool isFull, bool isLeveled);
  // Where the player counts as standing in a liquid: just above the feet.
  static engine::Vector2 PlayerProbe(const engine::Entity& player);
  // Whether this cell's box holds the point.
  bool Holds(engine::Vector2 point) const;

  // Its last tick changed nothing: the next one only checks its source,
  // unless the level near it has changed meanwhile.
  bool settled() const { return settled_; }

 protected:
  // One tick, in the order of the flow's rules; run by the kind's timer.
  void Tick();
  // The kind's repeating timers, started on the first frame.
  virtual void StartTicks() = 0;
  // The other kind's template of cobblestone, and what only lava does.
  virtual const engine::EntityTemplate* CobblestoneTemplate() const = 0;
  virtual void BurnDroppedItems() {}

 private:
  struct Cell;  // what a query found in a neighbour cell
  Cell Look(engine::Vector2 at) const;
  // A new cell of this kind flowing from this one.
  LiquidManager* CreateCell(engine::Vector2 at, int d, int index, bool full);
  // This cell now flows from `from` (none: it is a source), in this state.
  void Relink(LiquidManager* from, int d, int index, bool full);
  void LinkTo(engine::Entity* from);
  void WashSoftBlock();
  void Below(bool& stop);
  // The other kind's cell at pos turns into cobblestone, unless the player or
  // a mob stands there.
  void Convert(engine::Entity* other, engine::Vector2 pos);
  bool OccupiedByBody(engine::Vector2 pos) const;
  uint64_t Stamp() const;
  engine::Physics2D& physics() const;

  engine::MeshRenderer* mesh_ = nullptr;
  engine::Physics2D* physics_ = nullptr;
  engine::Vector2 cell_;  // where the cell is; cells never move
  bool settled_ = false;
  uint64_t settledStamp_ = 0;
  // What the current tick did: changed the world, or was held back by a body.
  bool acted_ = false;
  bool heldBack_ = false;
};
