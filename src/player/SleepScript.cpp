/*
 * Sleep and Update are two halves of one cycle joined by the sleep flag. Sleep records a spot by
 * the bed and takes the body away from physics; Update then rewrites that position each frame
 * until sleepTime seconds have built up, and undoes it all in one frame.
 */
#include "player/SleepScript.h"

#include "data/DayClock.h"
#include "data/PlayerManager.h"
#include "platform/core/Entity.h"
#include "platform/core/FieldVisitor.h"
#include "platform/core/Time.h"
#include "platform/physics/Rigidbody2D.h"
#include "platform/render/Animator.h"
#include "player/HealthManager.h"

void SleepScript::Fields(engine::FieldVisitor& v) {
  v("anim", anim);
  v("Daycontrol", Daycontrol);
  v("sleep", sleep);
  v("sleepTime", sleepTime);
  v("currSleepTime", currSleepTime);
  v("SleepPosition", SleepPosition);
}

SleepScript* SleepScript::Of() {
  engine::Entity* player = PlayerManager::player.get();
  return player ? player->GetComponent<SleepScript>() : nullptr;
}

void SleepScript::Sleep(engine::Vector3 BedPosition) {
  sleep = true;
  SleepPosition = {BedPosition.x + 0.3f, BedPosition.y + 0.14f, 0};
  // A kinematic body is not pulled by gravity, so it does not fight the position set each frame.
  if (auto* body = GetComponent<engine::Rigidbody2D>())
    body->SetBodyType(engine::RigidbodyType2D::kKinematic);
  if (engine::Animator* a = anim.get()) a->SetBool("Sleep", true);
  entity()->SetPosition(SleepPosition);
}

void SleepScript::Update() {
  if (!sleep) return;
  currSleepTime += engine::Time::deltaTime;
  entity()->SetPosition(SleepPosition);
  if (currSleepTime < sleepTime) return;
  // Sleep does not reset the timer, so it is cleared here for the next night.
  currSleepTime = 0;
  if (engine::Animator* a = anim.get()) a->SetBool("Sleep", false);
  entity()->SetPosition({SleepPosition.x, SleepPosition.y + 1, 0});
  // The scene's clock when none was set on the player.
  DayClock* day = Daycontrol ? Daycontrol.get() : DayClock::current.get();
  if (day) day->setDay();
  sleep = false;
  if (auto* body = GetComponent<engine::Rigidbody2D>()) {
    body->SetBodyType(engine::RigidbodyType2D::kDynamic);
    body->SetVelocity({0, 0});
  }
  if (HealthManager* health = GetComponent<HealthManager>()) {
    // Read after the move up: a bed at (4, 2) gives a spawn point of (4.3, 3.14).
    const engine::Vector3 p = entity()->position();
    health->SetSpawnPoint({p.x, p.y});
  }
}
