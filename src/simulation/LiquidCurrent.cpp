/*
 * Adds up each frame the push of the flowing cells at the player's feet, tests the place the
 * body's leading side would reach, and only then moves the player. The push is all or nothing: a
 * blocked step is dropped for that frame, not shortened.
 */
#include "simulation/LiquidCurrent.h"

#include <vector>

#include "data/PlayerManager.h"
#include "platform/core/Entity.h"
#include "platform/core/FieldVisitor.h"
#include "platform/core/Time.h"
#include "platform/physics/BoxCollider2D.h"
#include "platform/physics/Collider2D.h"
#include "platform/physics/Physics2D.h"
#include "simulation/LiquidManager.h"

void LiquidCurrent::Fields(engine::FieldVisitor& v) {
  v("liquid", liquid);
  v("ground", ground);
}

void LiquidCurrent::Update() {
  engine::Entity* player = PlayerManager::player.get();
  if (!player || !liquid) return;
  engine::Physics2D& physics = engine::Physics2D::Of(*scene());
  float push = 0;
  for (engine::Collider2D* c : physics.QueryPointAll(LiquidManager::PlayerProbe(*player), liquid)) {
    const auto* cell = c->GetComponent<LiquidManager>();
    if (cell && cell->isActiveAndEnabled() && cell->direction != 0 && !cell->isLeveled)
      push += float(cell->direction) * kSpeed * engine::Time::deltaTime;
  }
  // Two cells flowing the same way give 1.4 units a second; one each way cancels to 0 and skips
  // the block test.
  if (push == 0) return;

  // The side the player moves to must be clear of blocks, from the feet to the head.
  const auto* body = player->GetComponent<engine::BoxCollider2D>();
  // Without a box collider or ground layers there is nothing to test, and the push applies as it
  // is.
  if (body && ground) {
    const engine::Rect b = body->bounds();
    const float edge = (push > 0 ? b.xMax() : b.x) + push;
    const float inset = 0.02f;  // the floor under the feet and the ceiling above the head stay out
    // A body 1 unit tall with its feet at 0 is tested at 0.02, 0.5 and 0.98.
    const float heights[] = {b.y + inset, b.y + b.height / 2, b.yMax() - inset};
    for (float y : heights)
      for (engine::Collider2D* c : physics.QueryPointAll({edge, y}, ground))
        if (!c->isTrigger && c->entity() != player) return;
  }
  engine::Vector3 p = player->position();
  p.x += push;
  player->SetPosition(p);
}
