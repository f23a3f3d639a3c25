#pragma once

#include <cstdint>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Math.h"
#include "platform/physics/Collision2D.h"
#include "platform/physics/FixtureGrid.h"

class b2Body;
class b2Fixture;

namespace engine {

class Physics2D;
class Rigidbody2D;

// A collider's outline in world units: a polygon (any simple polygon; it is
// split into convex pieces for the physics world) or a circle.
struct Shape2D {
  enum class Kind { kPolygon, kCircle };
  Kind kind = Kind::kPolygon;
  std::vector<Vector2> points;  // polygon
  Vector2 centre;               // circle
  float radius = 0;             // circle
};

// Base of the box, circle and polygon colliders. A collider under a
// Rigidbody2D (on its entity or an ancestor) is part of that body; any other
// collider is a fixed part of the level (blocks). Its layer is its entity's.
// Only enabled colliders of active entities take part in queries and contacts.
class Collider2D : public Component {
 public:
  bool isTrigger = false;
  Vector2 offset;
  float friction = 0.4f;
  float bounciness = 0;

  ~Collider2D() override;

  int layer() const;
  // World-space bounding box of the outline.
  Rect bounds() const;
  // The body this collider is part of, or null for a level collider.
  Rigidbody2D* attachedRigidbody() const;
  // Whether the point lies inside (edges included); false while not in the world.
  bool OverlapPoint(Vector2 point) const;
  // Order of waking; queries list older colliders first.
  uint64_t serial() const { return serial_; }
  // Outline in world units, from the entity's current transform.
  std::vector<Shape2D> WorldShapes() const;

  void SetTrigger(bool trigger);
  void SetOffset(Vector2 offset);

  void Fields(FieldVisitor& v) override;
  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;
  void OnEntityChanged(EntityChange change) override;

 protected:
  // Outline in the entity's local space (offset included).
  virtual void LocalShapes(std::vector<Shape2D>& out) const = 0;
  // Subclasses call this when their outline changes at run time.
  void ShapeChanged();

 private:
  friend class Physics2D;
  friend class Rigidbody2D;

  Physics2D* physics() const;
  bool ShouldBeInWorld() const;
  // Where the collider sits on its body: three points of its frame, body-local.
  void PoseOnBody(Vector2 out[3]) const;

  struct FixtureSlot {
    b2Fixture* fixture;
    CellRange cells;  // where the query index files it
  };

  std::vector<FixtureSlot> fixtures_;
  b2Body* body_ = nullptr;
  Rigidbody2D* rigidbody_ = nullptr;
  Vector2 pose_[3];
  uint64_t serial_ = 0;
  int64_t dirtyIndex_ = -1;
  int touchingPairs_ = 0;
  bool awake_ = false;
  bool warned_ = false;
};

}  // namespace engine
