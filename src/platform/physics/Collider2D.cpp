/*
 * Places a collider's local outline in the world and tells Physics2D when the outline, layer or
 * activity changes. Awake takes a serial and marks the collider dirty; until OnDestroy, the
 * setters and entity notifications mark it again rather than rebuild fixtures themselves.
 * WorldShapes and bounds are computed afresh from the entity's transform on each call, while
 * OverlapPoint asks the physics world.
 */
#include "platform/physics/Collider2D.h"

#include <box2d/box2d.h>

#include <algorithm>
#include <cmath>

#include "platform/core/Entity.h"
#include "platform/core/FieldVisitor.h"
#include "platform/core/Scene.h"
#include "platform/physics/Physics2D.h"
#include "platform/physics/Rigidbody2D.h"

namespace engine {

// Only the shapes belong to the pieces; the fixture pointers are not freed here.
Collider2D::~Collider2D() {
  for (Piece& piece : pieces_) delete piece.shape;
}

Physics2D* Collider2D::physics() const {
  Scene* s = scene();
  return s ? s->FindService<Physics2D>() : nullptr;
}

int Collider2D::layer() const {
  return entity() ? entity()->layer() : 0;
}

bool Collider2D::ShouldBeInWorld() const {
  return awake_ && !destroyed() && enabled() && entity() && entity()->activeInHierarchy();
}

std::vector<Shape2D> Collider2D::WorldShapes() const {
  std::vector<Shape2D> shapes;
  LocalShapes(shapes);
  const Entity* e = entity();
  if (!e) return shapes;
  const Vector3 scale = e->lossyScale();
  for (Shape2D& s : shapes) {
    if (s.kind == Shape2D::Kind::kCircle) {
      s.centre = e->TransformPoint(Vector3(s.centre)).xy();
      // Absolute values keep a mirrored entity from flipping the sign: scale (-2, 1) turns radius
      // 0.5 into 1, not -1.
      s.radius *= std::max(std::abs(scale.x), std::abs(scale.y));
    } else {
      for (Vector2& p : s.points) p = e->TransformPoint(Vector3(p)).xy();
    }
  }
  return shapes;
}

Rect Collider2D::bounds() const {
  float minX = INFINITY, minY = INFINITY, maxX = -INFINITY, maxY = -INFINITY;
  auto add = [&](Vector2 p, float r) {
    minX = std::min(minX, p.x - r);
    minY = std::min(minY, p.y - r);
    maxX = std::max(maxX, p.x + r);
    maxY = std::max(maxY, p.y + r);
  };
  for (const Shape2D& s : WorldShapes()) {
    if (s.kind == Shape2D::Kind::kCircle)
      add(s.centre, s.radius);
    else
      for (Vector2 p : s.points) add(p, 0);
  }
  // Still inverted infinities mean that no shape added a point; the result is then an empty box at
  // the entity's position.
  if (minX > maxX) {
    const Vector2 at = entity() ? entity()->position().xy() : Vector2();
    return Rect{at.x, at.y, 0, 0};
  }
  return Rect{minX, minY, maxX - minX, maxY - minY};
}

Rigidbody2D* Collider2D::attachedRigidbody() const {
  return rigidbody_;
}

bool Collider2D::OverlapPoint(Vector2 point) const {
  Physics2D* p = physics();
  if (!p) return false;
  for (Collider2D* c : p->QueryPointAll(point, Physics2D::kAllLayers))
    if (c == this) return true;
  return false;
}

void Collider2D::SetTrigger(bool trigger) {
  // Setting the same value again asks for no rebuild.
  if (trigger == isTrigger) return;
  isTrigger = trigger;
  ShapeChanged();
}

void Collider2D::SetOffset(Vector2 o) {
  offset = o;
  ShapeChanged();
}

void Collider2D::ShapeChanged() {
  // Nothing needs rebuilding before waking, as Awake marks the collider itself.
  if (!awake_) return;
  if (Physics2D* p = physics()) p->MarkDirty(this);
}

void Collider2D::Fields(FieldVisitor& v) {
  v("offset", offset);
  v("isTrigger", isTrigger);
  v("friction", friction);
  v("bounciness", bounciness);
}

// Needs a scene, unlike the other hooks, which do nothing when physics() finds none.
void Collider2D::Awake() {
  Physics2D& p = Physics2D::Of(*scene());
  awake_ = true;
  serial_ = p.NextSerial();
  p.MarkDirty(this);
}

// Enabling and disabling both just mark the collider; ShouldBeInWorld reads the flag itself.
void Collider2D::OnEnable() {
  ShapeChanged();
}

void Collider2D::OnDisable() {
  ShapeChanged();
}

void Collider2D::OnDestroy() {
  if (Physics2D* p = physics()) p->Forget(this);
  // Later changes then no longer mark a collider that Physics2D was told to forget.
  awake_ = false;
}

void Collider2D::OnEntityChanged(EntityChange change) {
  Physics2D* p = physics();
  if (!p || !awake_) return;
  switch (change) {
    case EntityChange::kActive:
      p->MarkDirty(this);
      break;
    case EntityChange::kLayer:
      // The shapes stay the same, so existing contacts are filtered again instead of asking for a
      // rebuild.
      for (const Piece& piece : pieces_)
        if (piece.fixture) piece.fixture->Refilter();
      p->Reindex(this);
      break;
    case EntityChange::kTransform:
      if (p->writingBack_) return;  // bodies carry their parts along
      // On a body, only a move relative to the body (or a new body) rebuilds.
      if (!rigidbody_ || p->MovedOnBody(this)) p->MarkDirty(this);
      break;
  }
}

}  // namespace engine
