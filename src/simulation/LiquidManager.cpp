#include "simulation/LiquidManager.h"

#include <vector>

#include "blocks/BlockManager.h"
#include "data/PlayerManager.h"
#include "platform/core/Entity.h"
#include "platform/core/EntityTemplate.h"
#include "platform/core/FieldVisitor.h"
#include "platform/core/Log.h"
#include "platform/core/Resources.h"
#include "platform/core/Scene.h"
#include "platform/physics/BoxCollider2D.h"
#include "platform/physics/Collider2D.h"
#include "platform/physics/Physics2D.h"
#include "platform/render/MeshRenderer.h"
#include "simulation/MeshSettings.h"

namespace {

// The box of the grid cell centred on p.
engine::Rect CellBox(engine::Vector2 p) {
  const float h = LiquidManager::kCell / 2;
  return engine::Rect{p.x - h, p.y - h, 2 * h, 2 * h};
}

}  // namespace

// What a query of a neighbour cell found: a solid block, and the liquids there.
struct LiquidManager::Cell {
  bool solid = false;
  size_t liquids = 0;
  engine::Entity* only = nullptr;  // the liquid, when there is exactly one
  bool Free() const { return !solid && liquids == 0; }
  bool One() const { return !solid && liquids == 1; }
};

void LiquidManager::Fields(engine::FieldVisitor& v) {
  v("isSource", isSource);
  v("source", source);
  v("direction", direction);
  v("liquidIndex", liquidIndex);
  v("leftHeight", leftHeight);
  v("rightHeight", rightHeight);
  v("isFull", isFull);
  v("isLeveled", isLeveled);
  v("source_x_pos", source_x_pos);
  v("source_y_pos", source_y_pos);
  v("ground", ground);
  v("liquid", liquid);
  v("softBlock", softBlock);
  v("tr_Liquids", tr_Liquids);
  v("liquidPrefab", liquidPrefab);
  v("localPlayer", localPlayer);
  v("tr_blocks", tr_blocks);
  v("occupant", occupant);
}

engine::Physics2D& LiquidManager::physics() const {
  return physics_ ? *physics_ : engine::Physics2D::Of(*scene());
}

void LiquidManager::Start() {
  engine::Scene& s = *scene();
  // Cells never move, and ticks come by the thousand: kept at hand.
  physics_ = &engine::Physics2D::Of(s);
  cell_ = entity()->position().xy();
  if (!tr_blocks) tr_blocks = s.Find("Blocks");
  if (!tr_Liquids) tr_Liquids = s.Find("Liquids");
  localPlayer = PlayerManager::player.get();
  // A template cannot name itself: new cells come from the liquid's own
  // template, found by its name.
  if (!liquidPrefab)
    liquidPrefab = engine::Resources::Load<engine::EntityTemplate>("Liquids/" + entity()->name());
  if (!isSource) {
    // A loaded cell finds what it flows from by the saved position; never itself.
    if (!source) {
      for (engine::Collider2D* c : physics().QueryPointAll({source_x_pos, source_y_pos}, liquid))
        if (c->entity() != entity()) {
          source = c->entity();
          break;
        }
    }
    if (engine::Entity* from = source.get()) LinkTo(from);
  }
  updateMesh();
  StartTicks();
}

engine::Vector2 LiquidManager::Heights(int d, int i, bool full, bool leveled) {
  if (full) return {0.5f, 0.5f};
  const float here = 0.45f - 0.05f * float(i);
  const float before = 0.45f - 0.05f * float(i - 1);
  if (leveled) return {before, before};
  if (d > 0) return {before, here};
  if (d < 0) return {here, before};
  return {here, here};
}

engine::Mesh LiquidManager::CreateMesh(float left, float right) {
  return MeshSettings::CreateMesh(left, right);
}

void LiquidManager::updateMesh() {
  const engine::Vector2 h = Heights(direction, liquidIndex, isFull, isLeveled);
  leftHeight = h.x;
  rightHeight = h.y;
  if (auto* settings = GetComponent<MeshSettings>()) settings->SetHeights(leftHeight, rightHeight);
  if (!mesh_) mesh_ = GetComponent<engine::MeshRenderer>();
  if (mesh_) mesh_->SetMesh(CreateMesh(leftHeight, rightHeight));
}

engine::Vector2 LiquidManager::PlayerProbe(const engine::Entity& player) {
  const engine::Vector3 p = player.position();
  if (const auto* body = player.GetComponent<engine::BoxCollider2D>())
    return {p.x, body->bounds().y + 0.05f};
  return {p.x, p.y - 0.4f};
}

bool LiquidManager::Holds(engine::Vector2 point) const {
  const auto* box = GetComponent<engine::BoxCollider2D>();
  return box && box->isActiveAndEnabled() && box->bounds().Contains(point);
}

uint64_t LiquidManager::Stamp() const {
  return physics().LevelStamp({cell_.x - kCell, cell_.y - kCell}, {cell_.x + kCell, cell_.y});
}

LiquidManager::Cell LiquidManager::Look(engine::Vector2 at) const {
  engine::Physics2D& world = physics();
  Cell cell;
  cell.solid = world.QueryPoint(at, ground) != nullptr;
  const std::vector<engine::Collider2D*> found = world.QueryPointAll(at, liquid);
  cell.liquids = found.size();
  if (cell.liquids == 1) cell.only = found.front()->entity();
  return cell;
}

void LiquidManager::Tick() {
  engine::Entity* self = entity();
  // Scooped, built over or turned to cobblestone earlier this frame: it is gone.
  if (self->destroyPending()) return;
  acted_ = heldBack_ = false;
  // A cell whose source went drains; the rest of this tick still runs.
  if (!isSource && !source) scene()->Destroy(self);
  const engine::Vector2 p = cell_;
  if (p.y <= kFloor) return;
  const bool quiet = settled_ && Stamp() == settledStamp_;
  if (!quiet) WashSoftBlock();
  BurnDroppedItems();
  if (quiet) return;

  bool stop = false;
  Below(stop);
  if (!stop && liquidIndex < kReach) {
    if (liquidIndex >= 1) {
      // A flowing cell spreads only onward, and only over something solid.
      if (direction != 0) {
        const engine::Vector2 next{p.x + kCell * float(direction), p.y};
        const Cell ahead = Look(next);
        if (ahead.Free()) {
          if (isLeveled) {
            isLeveled = false;
            updateMesh();
          }
          CreateCell(next, direction, liquidIndex + 1, false);
        } else if (ahead.One() && ahead.only->name() == self->name()) {
          if (auto* n = ahead.only->GetComponent<LiquidManager>()) {
            if (liquidIndex + 1 < n->liquidIndex)
              n->Relink(this, direction, liquidIndex + 1, false);
            // Two flows meet head on: the surface lies flat there.
            if (n->liquidIndex == liquidIndex + 1 && n->direction != direction && !n->isLeveled) {
              n->isLeveled = true;
              n->updateMesh();
              acted_ = true;
            }
          }
        } else if (ahead.One()) {
          Convert(ahead.only, next);
        }
      }
    } else {
      checkSides({p.x - kCell, p.y}, -1);
      checkSides({p.x + kCell, p.y}, +1);
    }
  }
  settled_ = !acted_ && !heldBack_;
  if (settled_) settledStamp_ = Stamp();
}

void LiquidManager::Below(bool& stop) {
  const engine::Vector2 p = cell_;
  const engine::Vector2 under{p.x, p.y - kCell};
  const Cell below = Look(under);
  if (below.Free()) {
    CreateCell(under, 0, 0, true);
    stop = true;
  } else if (below.One() && below.only->name() == entity()->name()) {
    stop = true;
    auto* n = below.only->GetComponent<LiquidManager>();
    if (n && !n->isFull) n->Relink(this, 0, 0, true);
  } else if (below.One()) {
    Convert(below.only, under);
    stop = true;
  }
}

void LiquidManager::checkSides(engine::Vector2 pos, int d) {
  const Cell side = Look(pos);
  if (side.Free()) {
    CreateCell(pos, d, liquidIndex + 1, false);
    return;
  }
  if (!side.One()) return;
  if (side.only->name() != entity()->name()) {
    Convert(side.only, pos);
    return;
  }
  auto* n = side.only->GetComponent<LiquidManager>();
  if (!n) return;
  if (liquidIndex + 1 < n->liquidIndex) n->Relink(this, d, liquidIndex + 1, false);
  // One cell between a source and another resting cell is a source too.
  engine::Entity* feeder = n->source.get();
  const auto* feederCell = feeder ? feeder->GetComponent<LiquidManager>() : nullptr;
  if (n->liquidIndex == 1 && n->direction != d && feederCell && feederCell->isSource) {
    n->isSource = true;
    n->Relink(nullptr, 0, 0, n->isFull);
    acted_ = true;
  }
}

LiquidManager* LiquidManager::CreateCell(engine::Vector2 at, int d, int index, bool full) {
  if (!liquidPrefab) {
    engine::Log::Warning(entity()->name(), " has no template for its flow; it stays in its cell");
    return nullptr;
  }
  engine::Entity* parent = tr_Liquids ? tr_Liquids.get() : entity()->parent();
  engine::Entity* e =
      engine::Instantiate(*liquidPrefab, {at.x, at.y, 0}, entity()->eulerAngles(), parent, scene());
  if (!e) return nullptr;
  acted_ = true;
  e->SetName(entity()->name());
  auto* cell = e->GetComponent<LiquidManager>();
  if (!cell) return nullptr;
  cell->isSource = false;
  cell->direction = d;
  cell->liquidIndex = index;
  cell->isFull = full;
  cell->tr_blocks = tr_blocks;
  cell->tr_Liquids = tr_Liquids;
  cell->LinkTo(entity());
  if (auto* box = e->GetComponent<engine::Collider2D>()) box->SetEnabled(true);
  cell->SetEnabled(true);
  return cell;
}

void LiquidManager::LinkTo(engine::Entity* from) {
  source = from;
  // Kept current on every link, so a saved world names the feeder it has now.
  const engine::Vector3 at = from ? from->position() : engine::Vector3{};
  source_x_pos = at.x;
  source_y_pos = at.y;
}

void LiquidManager::Relink(LiquidManager* from, int d, int index, bool full) {
  LinkTo(from ? from->entity() : nullptr);
  direction = d;
  liquidIndex = index;
  isFull = full;
  updateMesh();
  // Its next tick looks again; the cells beside it see their own cells only,
  // and those change with the level (a cell comes or goes) or by their own relinks.
  settled_ = false;
  if (from) from->acted_ = true;
}

void LiquidManager::WashSoftBlock() {
  if (!softBlock) return;
  const engine::Vector2 p = cell_;
  for (engine::Collider2D* c : physics().QueryPointAll(p, softBlock)) {
    engine::Entity* e = c->entity();
    auto* block = e->GetComponent<BlockManager>();
    if (!block || e->destroyPending()) continue;  // gone already: its item dropped once
    if (block->isBreaking) block->CancelBreaking();
    block->DropItem();
    scene()->Destroy(e);
    acted_ = true;
    return;
  }
}

bool LiquidManager::OccupiedByBody(engine::Vector2 pos) const {
  if (!occupant) return false;
  const engine::Rect cell = CellBox(pos);
  for (engine::Collider2D* c : physics().QueryCircleAll(pos, kCell, occupant)) {
    if (c->isTrigger) continue;
    const engine::Rect b = c->bounds();
    // Touching from beside is no overlap.
    if (b.x < cell.xMax() && cell.x < b.xMax() && b.y < cell.yMax() && cell.y < b.yMax())
      return true;
  }
  return false;
}

void LiquidManager::Convert(engine::Entity* other, engine::Vector2 pos) {
  if (OccupiedByBody(pos)) {
    heldBack_ = true;  // again at the next tick, once the cell is clear
    return;
  }
  putCobblestone(pos);
  scene()->Destroy(other);
  acted_ = true;
}

void LiquidManager::putCobblestone(engine::Vector2 pos) {
  const engine::EntityTemplate* cobblestone = CobblestoneTemplate();
  if (!cobblestone) return;
  engine::Entity* e = engine::Instantiate(*cobblestone, {pos.x, pos.y, 0}, cobblestone->rotation(),
                                          tr_blocks.get(), scene());
  if (e) e->SetName(cobblestone->root().name);
}
