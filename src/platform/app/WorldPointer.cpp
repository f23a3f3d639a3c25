/*
 * Follows the held pointer across entities and tells their mouse-handling components what changed.
 * Process reads the button from Input, finds the entity through the main camera and a physics
 * point query, then sends exit and enter, down, and up in that order. over_ and pressed_ carry
 * entities between calls; Reset drops both without sending anything.
 */
#include "platform/app/WorldPointer.h"

#include "platform/input/Input.h"
#include "platform/physics/Collider2D.h"
#include "platform/physics/Physics2D.h"
#include "platform/render/Camera.h"

namespace engine {
namespace {

template <class Fn>
void Deliver(Entity* entity, Fn fn) {
  if (!entity) return;
  // Index loop: a handler may add components.
  for (size_t i = 0; i < entity->components().size(); ++i) {
    Component* c = entity->components()[i].get();
    if (c->Handles(kHookMouse) && c->isActiveAndEnabled() && !c->destroyed()) fn(c);
  }
}

Entity* EntityUnder(Vector2 world) {
  Entity* best = nullptr;
  float bestZ = 0;
  for (Collider2D* collider : Physics2D::OverlapPointAll(world)) {
    Entity* e = collider->entity();
    const float z = e->position().z;
    // Nearest to the camera wins; among equals the query's first.
    if (!best || z < bestZ) {
      best = e;
      bestZ = z;
    }
  }
  return best;
}

}  // namespace

void WorldPointer::Reset() {
  over_ = nullptr;
  pressed_ = nullptr;
}

void WorldPointer::Process(Scene&) {
  const bool down = Input::GetMouseButtonDown(0);
  const bool up = Input::GetMouseButtonUp(0);
  // A tap that starts and ends within one frame may be down yet no longer held; it still has to
  // reach its entity.
  const bool held = Input::GetMouseButton(0) || down;
  Camera* camera = Camera::main();
  Entity* under = nullptr;
  if (camera && (held || up)) {
    const Vector2 screen = Input::mousePosition();
    under = EntityUnder(camera->ScreenToWorldPoint({screen.x, screen.y, 0}).xy());
  }
  Entity* current = held ? under : nullptr;
  if (current != over_.get()) {
    Deliver(over_.get(), [](Component* c) { c->OnMouseExit(); });
    over_ = current;
    Deliver(current, [](Component* c) { c->OnMouseEnter(); });
  }
  if (down) {
    pressed_ = under;
    Deliver(under, [](Component* c) { c->OnMouseDown(); });
  }
  if (up) {
    // The release goes to the entity that was pressed, even if the pointer has since left it.
    Deliver(pressed_.get(), [](Component* c) { c->OnMouseUp(); });
    pressed_ = nullptr;
    if (!Input::GetMouseButton(0)) {
      Deliver(over_.get(), [](Component* c) { c->OnMouseExit(); });
      over_ = nullptr;
    }
  }
}

}  // namespace engine
