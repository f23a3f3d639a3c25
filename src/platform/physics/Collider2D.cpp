#include "platform/physics/Collider2D.h"

#include <box2d/box2d.h>

#include <algorithm>
#include <cmath>

#include "platform/core/Entity.h"
#include "platform/core/FieldVisitor.h"
#include "platform/core/Scene.h"
#include "platform/physics/BodyFrame.h"
#include "platform/physics/Physics2D.h"
#include "platform/physics/Rigidbody2D.h"

namespace engine {

Collider2D::~Collider2D() = default;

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
  if (Physics2D* p = physics()) p->Sync();
  for (const FixtureSlot& slot : fixtures_)
    if (slot.fixture->TestPoint(b2Vec2(point.x, point.y))) return true;
  return false;
}

void Collider2D::SetTrigger(bool trigger) {
  if (trigger == isTrigger) return;
  isTrigger = trigger;
  ShapeChanged();
}

void Collider2D::SetOffset(Vector2 o) {
  offset = o;
  ShapeChanged();
}

void Collider2D::ShapeChanged() {
  if (!awake_) return;
  if (Physics2D* p = physics()) p->MarkDirty(this);
}

void Collider2D::Fields(FieldVisitor& v) {
  v("offset", offset);
  v("isTrigger", isTrigger);
  v("friction", friction);
  v("bounciness", bounciness);
}

void Collider2D::Awake() {
  Physics2D& p = Physics2D::Of(*scene());
  awake_ = true;
  serial_ = p.NextSerial();
  p.MarkDirty(this);
}

void Collider2D::OnEnable() {
  ShapeChanged();
}

void Collider2D::OnDisable() {
  ShapeChanged();
}

void Collider2D::OnDestroy() {
  if (Physics2D* p = physics()) p->Forget(this);
  awake_ = false;
}

void Collider2D::PoseOnBody(Vector2 out[3]) const {
  const Entity* e = entity();
  const b2Transform xf =
      rigidbody_ ? BodyFrame(*rigidbody_->entity()) : b2Transform(b2Vec2_zero, b2Rot(0));
  const Vector2 frame[3] = {{0, 0}, {1, 0}, {0, 1}};
  for (int i = 0; i < 3; ++i) {
    const Vector2 w = e->TransformPoint(Vector3(frame[i])).xy();
    const b2Vec2 local = b2MulT(xf, b2Vec2(w.x, w.y));
    out[i] = Vector2(local.x, local.y);
  }
}

void Collider2D::OnEntityChanged(EntityChange change) {
  Physics2D* p = physics();
  if (!p || !awake_) return;
  switch (change) {
    case EntityChange::kActive:
      p->MarkDirty(this);
      break;
    case EntityChange::kLayer:
      for (const FixtureSlot& slot : fixtures_) slot.fixture->Refilter();
      p->Reindex(this);
      break;
    case EntityChange::kTransform: {
      if (p->writingBack_) return;  // bodies carry their parts along
      if (!rigidbody_) {
        p->MarkDirty(this);
        return;
      }
      // On a body, only a move relative to the body (or a new body) rebuilds.
      Rigidbody2D* nearest = nullptr;
      for (Entity* e = entity(); e && !nearest; e = e->parent())
        for (Rigidbody2D* rb : e->GetComponents<Rigidbody2D>())
          if (!rb->destroyed()) {
            nearest = rb;
            break;
          }
      Vector2 pose[3];
      PoseOnBody(pose);
      const float eps = 1e-5f;
      bool moved = nearest != rigidbody_;
      for (int i = 0; i < 3 && !moved; ++i)
        moved = std::abs(pose[i].x - pose_[i].x) > eps || std::abs(pose[i].y - pose_[i].y) > eps;
      if (moved) p->MarkDirty(this);
      break;
    }
  }
}

}  // namespace engine
