#include "simulation/GrassGrow.h"

#include "data/Block.h"
#include "platform/core/Entity.h"
#include "platform/core/EntityTemplate.h"
#include "platform/core/FieldVisitor.h"
#include "platform/core/Scene.h"
#include "platform/physics/Physics2D.h"
#include "simulation/BlockProbe.h"
#include "simulation/PlantTimer.h"

namespace {

struct Candidate {
  engine::Vector2 dirt;   // where the dirt is, from the grass
  engine::Vector2 above;  // what must be free over it
};

// In the order they are tried: down, level and up the left side, two cells
// straight up, then up, level and down the right side.
constexpr Candidate kCandidates[] = {
    {{-0.5f, -0.5f}, {-0.5f, 0}}, {{-0.5f, 0}, {-0.5f, 0.5f}}, {{-0.5f, 0.5f}, {-0.5f, 1}},
    {{0, 1}, {0, 1.5f}},          {{0.5f, 0.5f}, {0.5f, 1}},   {{0.5f, 0}, {0.5f, 0.5f}},
    {{0.5f, -0.5f}, {0.5f, 0}},
};

}  // namespace

void GrassGrow::Fields(engine::FieldVisitor& v) {
  v("grass", grass);
  v("dirt", dirt);
  v("ground", ground);
}

void GrassGrow::Start() {
  position = entity()->position();
  tr_blocks = scene()->Find("Blocks");
  PlantTimer::Start(*this, "GrowGrass", kMinGrowPeriod, kMaxGrowPeriod, [this] { GrowGrass(); });
  PlantTimer::Start(*this, "BecomeDirt", kMinDirtPeriod, kMaxDirtPeriod, [this] { BecomeDirt(); });
}

void GrassGrow::Replace(engine::Entity* old, const Block* block) {
  const engine::EntityTemplate& prefab = *block->blockPrefab;
  engine::Entity* parent = tr_blocks ? tr_blocks.get() : old->parent();
  engine::Entity* made = engine::Instantiate(prefab, old->position(), old->eulerAngles(), parent);
  if (made) made->SetName(block->name);
  old->scene()->Destroy(old);
}

void GrassGrow::BecomeDirt() {
  engine::Entity* self = entity();
  // Broken this frame: the break has given its item, no dirt is left behind.
  if (self->destroyPending() || !dirt || !dirt->blockPrefab) return;
  if (!engine::Physics2D::OverlapPoint({position.x, position.y + 0.5f}, ground)) return;
  Replace(self, dirt);
}

void GrassGrow::GrowGrass() {
  engine::Entity* self = entity();
  if (self->destroyPending() || !dirt || !grass || !grass->blockPrefab) return;
  const engine::Vector2 at = position.xy();
  for (const Candidate& c : kCandidates) {
    engine::Entity* target = BlockProbe::EntityAt(at + c.dirt, ground);
    // A dirt block already going (broken, or grown over this frame) is no candidate.
    if (!target || target->destroyPending() || BlockProbe::BlockOf(target) != dirt) continue;
    if (engine::Physics2D::OverlapPoint(at + c.above, ground)) continue;
    Replace(target, grass);
    return;
  }
}
