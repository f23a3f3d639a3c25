#include "mobs/PigMovement.h"

#include <cmath>

#include "mobs/MobManager.h"
#include "platform/core/Entity.h"
#include "platform/core/FieldVisitor.h"
#include "platform/core/Random.h"
#include "platform/physics/Physics2D.h"
#include "platform/render/Animator.h"

void PigMovement::Fields(engine::FieldVisitor& v) {
  v("speed", speed);
  v("tr_pig_model", tr_pig_model);
  v("block_checker", block_checker);
  v("is_moving", is_moving);
  v("hadTurned", hadTurned);
  v("is_dead", is_dead);
  v("direction", direction);
  v("collidingMask", collidingMask);
}

// is_dead stays as it is: a pig that died before its first frame stays dead.
void PigMovement::Start() {
  manager_ = GetComponent<MobManager>();
  const int every = engine::Random::Range(30, 49);
  InvokeRepeating("RepeatWalking", float(every), float(every), [this] { RepeatWalking(); });
}

void PigMovement::GetDirection() {
  hadTurned = false;
  direction = engine::Random::Direction();
}

void PigMovement::RepeatWalking() {
  GetDirection();
  is_moving = true;
  // Overlapping walks each schedule a stop; each ends whatever walk then runs.
  Invoke("StopWalking", kWalkTime, [this] { StopWalking(); });
}

void PigMovement::StopWalking() {
  is_moving = false;
  SetWalk(false);
}

void PigMovement::Update() {
  if (is_dead) return;
  if (!manager_) manager_ = GetComponent<MobManager>();
  if (!is_moving) {
    if (manager_) manager_->Walk(0);
    return;
  }
  if (!hadTurned) {
    // The model, and the probe in front of it, face the way of the walk.
    if (engine::Entity* model = tr_pig_model.get()) {
      const engine::Vector3 s = model->localScale();
      const float facing = std::fabs(s.x) * float(direction);
      if (s.x != facing) model->SetLocalScale({facing, s.y, s.z});
    }
    hadTurned = true;
  }
  SetWalk(true);
  if (manager_) manager_->Walk(speed * float(direction));
  engine::Entity* probe = block_checker.get();
  if (probe && engine::Physics2D::Of(*scene()).QueryPoint(probe->position().xy(), collidingMask)) {
    SetWalk(false);
    is_moving = false;
    if (manager_) manager_->Walk(0);
  }
}

void PigMovement::SetWalk(bool walking) {
  engine::Entity* model = tr_pig_model.get();
  if (!animator_ && model) animator_ = model->GetComponent<engine::Animator>();
  if (engine::Animator* animator = animator_.get()) animator->SetBool("Walk", walking);
}
