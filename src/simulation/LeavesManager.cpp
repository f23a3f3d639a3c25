/*
 * Runs a repeating check that looks for wood around the leaves and removes them when there is
 * none. The wood found is remembered, so later checks skip the search until that block is gone or
 * inactive.
 */
#include "simulation/LeavesManager.h"

#include "blocks/BlockManager.h"
#include "data/Block.h"
#include "platform/core/Entity.h"
#include "platform/core/FieldVisitor.h"
#include "platform/core/Scene.h"
#include "platform/physics/Collider2D.h"
#include "platform/physics/Physics2D.h"
#include "simulation/BlockProbe.h"
#include "simulation/PlantTimer.h"

void LeavesManager::Fields(engine::FieldVisitor& v) {
  v("ground", ground);
  v("wood", wood);
}

void LeavesManager::Start() {
  PlantTimer::Start(*this, "CheckForWood", kMinPeriod, kMaxPeriod, [this] { CheckForWood(); });
}

void LeavesManager::CheckForWood() {
  engine::Entity* self = entity();
  // With no wood set nothing could match and every leaf would decay, so such leaves stay.
  if (self->destroyPending() || !wood) return;  // broken this frame: it has dropped already
  if (engine::Entity* kept = keeper_.get(); kept && kept->activeInHierarchy()) return;
  for (engine::Collider2D* c :
       engine::Physics2D::OverlapCircleAll(self->position().xy(), kWoodReach, ground)) {
    // Any one match is enough, so the order of the results doesn't matter.
    if (BlockProbe::BlockOf(c->entity()) == wood) {
      keeper_ = c->entity();
      return;
    }
  }
  if (BlockManager* leaves = GetComponent<BlockManager>()) leaves->DropItem();
  self->scene()->Destroy(self);
}
