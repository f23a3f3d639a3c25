/*
 * Looks for the player's colliders in a circle around itself until one turns up, then moves its
 * parent towards the player at a steady speed. Start takes the player from PlayerManager, and
 * Update does nothing while that reference is empty.
 */
#include "camera/SnapScript.h"

#include "data/PlayerManager.h"
#include "platform/core/Entity.h"
#include "platform/core/FieldVisitor.h"
#include "platform/core/Time.h"
#include "platform/physics/Collider2D.h"
#include "platform/physics/Physics2D.h"

void SnapScript::Fields(engine::FieldVisitor& v) {
  v("isSnapped", isSnapped);
  v("PlayerPos", PlayerPos);
  v("speed", speed);
}

void SnapScript::Start() {
  PlayerPos = PlayerManager::player.get();
}

void SnapScript::Update() {
  engine::Entity* player = PlayerPos.get();
  if (!player) return;
  if (!isSnapped) {
    auto& physics = engine::Physics2D::Of(*scene());
    for (engine::Collider2D* c :
         physics.QueryCircleAll(entity()->position().xy(), kSnapRadius, kSnapMask)) {
      engine::Entity* owner = c->entity();
      // The collider found may sit on a child of the player, so descendants count too.
      if (owner == player || owner->IsChildOf(player)) {
        isSnapped = true;  // for good
        break;
      }
    }
  }
  engine::Entity* pulled = entity()->parent();
  if (!isSnapped || !pulled) return;
  const engine::Vector3 from = pulled->position(), to = player->position();
  const engine::Vector3 gap = to - from;
  const float distance = gap.Magnitude(), step = speed * engine::Time::deltaTime;
  // A step that would reach the player lands exactly on it. With a distance of 2 and a step of
  // 0.4, the parent covers 0.2 of the gap.
  pulled->SetPosition(distance <= step || distance == 0 ? to : from + gap * (step / distance));
}
