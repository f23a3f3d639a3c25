#pragma once

#include <cstdint>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Math.h"
#include "platform/physics/Collision2D.h"
#include "platform/physics/FixtureGrid.h"

class b2Body;
class b2Fixture;
class b2Shape;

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
  // One convex part of the outline. On a body it is always a fixture. A level
  // part is a fixture only while a moving body is near; queries judge it from
  // its box, or its shape when it is not an upright box.
  struct Piece {
    b2Fixture* fixture = nullptr;
    b2Shape* shape = nullptr;              // owned; level parts that are not upright boxes
    float x0 = 0, y0 = 0, x1 = 0, y1 = 0;  // level parts: box in world units
    CellRange cells;                       // where the query index files it
    uint32_t neededAt = 0;                 // level parts: last sweep a body was near
    int32_t embodied = -1;                 // level parts: index among the fixtures made
  };

  std::vector<Piece> pieces_;
  Rigidbody2D* rigidbody_ = nullptr;
  uint64_t serial_ = 0;
  int32_t dirtyIndex_ = -1;
  bool awake_ = false;
  bool warned_ = false;
};

}  // namespace engine
