#pragma once

#include <array>
#include <cstdint>
#include <map>
#include <memory>
#include <unordered_map>
#include <utility>
#include <vector>

#include "platform/core/Math.h"
#include "platform/core/Object.h"
#include "platform/core/Scene.h"
#include "platform/physics/FixtureGrid.h"

class b2Body;
class b2World;

namespace engine {

class Collider2D;
class Rigidbody2D;

// The scene's physics world (Box2D). Gravity (0, -9.81) by default, a fixed
// step of Time::fixedDeltaTime (0.02 s).
//
// Level colliders (those without a Rigidbody2D, the blocks) live in the query
// index, and become Box2D fixtures only near dynamic or kinematic bodies: most
// of a big level never meets a body, and a fixture with its shape and tree
// nodes costs some 400 bytes. Those fixtures hang on shared static bodies, one
// per square region: Box2D visits every body on each step, so one body per
// block would cost milliseconds a step, while one body for everything makes
// removing a block walk all its fixtures.
//
// Queries use their own cell index and Box2D's exact shape tests. They see
// only enabled colliders of active entities, triggers included, and list them
// oldest first (in the order the colliders woke); a collider is listed once. A point on an edge or
// corner is inside; a circle touching an outline overlaps it. Layer masks are bit sets of layers (1
// << layer).
class Physics2D : public SceneService {
 public:
  // Every layer but 2 (dead mobs).
  static constexpr int kDefaultMask = ~(1 << 2);
  static constexpr int kAllLayers = ~0;
  // Side of a region of level colliders sharing one static body, world units.
  static constexpr float kDefaultRegionSize = 16;

  explicit Physics2D(Scene& scene);
  ~Physics2D() override;

  static Physics2D& Of(Scene& scene) { return scene.Service<Physics2D>(); }

  Vector2 gravity() const;
  void SetGravity(Vector2 gravity);

  // One step: the world moves, moving bodies move their entities, then the
  // contacts that began or ended reach the components of both entities (the
  // collider's entity and, if different, its body's). A contact with a
  // collider that was destroyed ends without a message: it is gone by then.
  // Changes the handlers make take effect at once; contacts they cause are
  // reported after the next step.
  void Step();

  std::vector<Collider2D*> QueryPointAll(Vector2 point, int layerMask = kDefaultMask);
  Collider2D* QueryPoint(Vector2 point, int layerMask = kDefaultMask);
  std::vector<Collider2D*> QueryCircleAll(Vector2 centre, float radius,
                                          int layerMask = kDefaultMask);
  Collider2D* QueryCircle(Vector2 centre, float radius, int layerMask = kDefaultMask);

  // Grows whenever a level collider (one without a body: blocks, liquids)
  // near the box from lo to hi comes, goes, moves or changes layer; the same
  // stamp means the level there is as it was. Moving bodies do not count.
  uint64_t LevelStamp(Vector2 lo, Vector2 hi);

  // The same on the active scene; empty or null without one.
  static std::vector<Collider2D*> OverlapPointAll(Vector2 point, int layerMask = kDefaultMask);
  static Collider2D* OverlapPoint(Vector2 point, int layerMask = kDefaultMask);
  static std::vector<Collider2D*> OverlapCircleAll(Vector2 centre, float radius,
                                                   int layerMask = kDefaultMask);
  static Collider2D* OverlapCircle(Vector2 centre, float radius, int layerMask = kDefaultMask);

  // Layers that pass through each other (contacts only; queries ignore it).
  void IgnoreLayerCollision(int layerA, int layerB, bool ignore = true);
  bool GetIgnoreLayerCollision(int layerA, int layerB) const;

  // Set before the first level collider is added (benchmarks compare sizes).
  void SetRegionSize(float size);
  size_t regionCount() const { return regions_.size(); }
  b2World* world() { return world_.get(); }

 private:
  friend class Collider2D;
  friend class Rigidbody2D;
  class Listener;

  struct PendingContact {
    Ref<Collider2D> a, b;
    bool begin = false;
    bool trigger = false;
    Vector2 normal;  // from a towards b
    Vector2 point;
    Vector2 velocityOfBMinusA;
    int contactCount = 0;
  };

  void Sync() {
    if (!dirty_.empty()) SyncDirty();
  }
  void SyncDirty();
  void MarkDirty(Collider2D* collider);
  void Forget(Collider2D* collider);
  void Build(Collider2D* collider);
  void RemoveFixtures(Collider2D* collider);
  // Files part i of the collider in the query index, as it is now.
  void File(Collider2D* collider, uint32_t piece);
  // Refiles a moved body's parts, or a collider whose layer changed.
  void Reindex(b2Body* body);
  void Reindex(Collider2D* collider);
  // Whether a collider on a body sits elsewhere on it (or on another body) than when built.
  bool MovedOnBody(const Collider2D* collider) const;
  // Level parts become fixtures near moving bodies and stop being far from all.
  void Embody(Collider2D* collider, uint32_t piece);
  void Disembody(Collider2D* collider, uint32_t piece);
  void EmbodyNearBodies();
  b2Body* RegionBody(Vector2 centre);
  void AddBody(Rigidbody2D* body);
  void RemoveBody(Rigidbody2D* body);
  void Deliver(const PendingContact& contact);
  uint64_t NextSerial() { return nextSerial_++; }
  bool ShouldCollide(int layerA, int layerB) const;

  std::unique_ptr<b2World> world_;
  std::unique_ptr<Listener> listener_;
  std::vector<Collider2D*> dirty_;
  // Level parts that are fixtures now: (collider, part).
  std::vector<std::pair<Collider2D*, uint32_t>> embodied_;
  // Where each collider on a body sat on it when built: three points of its frame.
  std::unordered_map<const Collider2D*, std::array<Vector2, 3>> poses_;
  uint32_t steps_ = 0;
  std::vector<Rigidbody2D*> bodies_;
  std::unordered_map<uint64_t, b2Body*> regions_;
  FixtureGrid grid_;
  std::vector<PendingContact> pending_;
  // Touching fixture pairs per collider pair: a contact begins at the first
  // and ends with the last.
  std::map<std::pair<Collider2D*, Collider2D*>, int> touching_;
  std::array<uint32_t, 32> ignored_{};
  float regionSize_ = kDefaultRegionSize;
  uint64_t nextSerial_ = 1;
  bool writingBack_ = false;
};

}  // namespace engine
