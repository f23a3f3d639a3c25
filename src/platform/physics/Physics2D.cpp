/*
 * Runs a scene's Box2D world and answers point and circle queries from a grid of its own. Collider
 * changes queue in dirty_ and are rebuilt by Sync, which Step and the queries call first. Build
 * cuts a collider into parts: on a rigid body they become fixtures at once, otherwise they sit in
 * the grid alone until EmbodyNearBodies finds a dynamic or kinematic body close by. Step then
 * advances the world, copies body poses to entities, refiles their parts in the grid, and last
 * delivers the contacts that Listener recorded.
 */
#include "platform/physics/Physics2D.h"

#include <box2d/b2_distance.h>
#include <box2d/box2d.h>

#include <algorithm>
#include <climits>
#include <cmath>

#include "platform/core/Entity.h"
#include "platform/core/Log.h"
#include "platform/core/Time.h"
#include "platform/physics/BodyFrame.h"
#include "platform/physics/Collider2D.h"
#include "platform/physics/Collision2D.h"
#include "platform/physics/ConvexPieces.h"
#include "platform/physics/Rigidbody2D.h"

namespace engine {
namespace {

// Rounding slack for "touching counts as overlapping" in circle queries.
constexpr float kTouchSlack = 1e-5f;

// Build and Embody store the collider's address in the fixture's user data; a fixture without one
// gives null, which callers check.
Collider2D* ColliderOf(const b2Fixture* f) {
  return reinterpret_cast<Collider2D*>(const_cast<b2Fixture*>(f)->GetUserData().pointer);
}

// How far a level part must be from every moving body before its fixture goes,
// and how often that is judged, in steps.
constexpr float kReach = 1.0f;
// At a step of 0.02 s, 25 steps make one sweep every half second.
constexpr uint32_t kSweepSteps = 25;

const b2Transform kIdentity(b2Vec2_zero, b2Rot(0));

// Level parts keep their shapes in world units, so an entry without a body needs no transform,
// even while the part has a fixture.
b2Transform PlaceOf(const FixtureGrid::Entry& e) {
  return e.body ? e.body->GetTransform() : kIdentity;
}

// Measures from the circle's centre, as a point, to the shape and adds the radii by hand. Box2D's
// distance for a circle shape is to its centre, so that shape's own radius is added too: a query
// of radius 0.5 touches a circle of radius 1 up to 1.5 between centres, plus the slack.
bool CircleTouches(const b2Shape& shape, const b2Transform& xf, b2Vec2 centre, float radius) {
  b2CircleShape point;
  point.m_p = centre;
  point.m_radius = 0;
  b2DistanceInput in;
  in.proxyA.Set(&point, 0);
  in.proxyB.Set(&shape, 0);
  in.transformA.SetIdentity();
  in.transformB = xf;
  in.useRadii = false;  // polygons' skin would make near misses count
  b2SimplexCache cache;
  cache.count = 0;
  b2DistanceOutput out;
  b2Distance(&out, &cache, &in);
  const float own = shape.GetType() == b2Shape::e_circle ? shape.m_radius : 0;
  return out.distance <= radius + own + kTouchSlack;
}

// Parts of one collider share its serial, so sorting puts them side by side and a look at the last
// one found is enough to drop repeats. The entries are read after the grid walk, so the grid must
// not change in between.
std::vector<Collider2D*> OldestFirst(std::vector<const FixtureGrid::Entry*>& hits) {
  std::sort(hits.begin(), hits.end(), [](const FixtureGrid::Entry* a, const FixtureGrid::Entry* b) {
    return a->serial < b->serial;
  });
  std::vector<Collider2D*> found;
  found.reserve(hits.size());
  for (const FixtureGrid::Entry* e : hits)
    if (found.empty() || found.back() != e->collider) found.push_back(e->collider);
  return found;
}

}  // namespace

// Box2D calls this inside its step, when the world is locked: it only records.
class Physics2D::Listener : public b2ContactListener, public b2ContactFilter {
 public:
  explicit Listener(Physics2D& physics) : p_(physics) {}

  void BeginContact(b2Contact* contact) override { Record(contact, true); }
  // Destroying a fixture or disabling a body also ends its contacts, so an end can be recorded
  // between steps; it then waits in pending_ for the next Step.
  void EndContact(b2Contact* contact) override { Record(contact, false); }

  // A fixture without a collider collides with nothing. Box2D keeps contacts it has already
  // judged, which is why IgnoreLayerCollision has to refilter.
  bool ShouldCollide(b2Fixture* a, b2Fixture* b) override {
    const Collider2D* ca = ColliderOf(a);
    const Collider2D* cb = ColliderOf(b);
    return ca && cb && p_.ShouldCollide(ca->layer(), cb->layer());
  }

 private:
  // Turns fixture contacts into collider contacts by counting. A box settling on two parts of one
  // polygon makes the count 1 (recorded), then 2 (silent); as it leaves, the count drops to 1
  // (silent), then the pair is erased and the end recorded.
  void Record(b2Contact* contact, bool begin) {
    b2Fixture* fa = contact->GetFixtureA();
    b2Fixture* fb = contact->GetFixtureB();
    Collider2D* a = ColliderOf(fa);
    Collider2D* b = ColliderOf(fb);
    if (!a || !b || a == b) return;
    // Ordered by address, so the pair has one key whichever fixture Box2D calls A.
    const auto key = a < b ? std::make_pair(a, b) : std::make_pair(b, a);
    auto it = p_.touching_.find(key);
    if (begin) {
      if (it != p_.touching_.end()) {
        ++it->second;
        return;
      }
      p_.touching_.emplace(key, 1);
    } else {
      // An end whose begin was never counted is dropped, so the count cannot go below zero.
      if (it == p_.touching_.end()) return;
      if (--it->second > 0) return;
      p_.touching_.erase(it);
    }
    PendingContact e;
    e.a = a;
    e.b = b;
    e.begin = begin;
    e.trigger = fa->IsSensor() || fb->IsSensor();
    // Only the begin of a solid contact carries geometry; ends and triggers keep the zero
    // defaults.
    if (begin && !e.trigger) {
      b2WorldManifold m;
      contact->GetWorldManifold(&m);
      const int n = contact->GetManifold()->pointCount;
      b2Vec2 point = b2Vec2_zero;
      for (int i = 0; i < n; ++i) point += m.points[i];
      // The mean of the contact points: (0, 0) and (1, 0) give (0.5, 0). With no points it stays
      // at zero, and the test avoids a division by zero.
      if (n > 0) point = (1.0f / float(n)) * point;
      // Box2D's normal runs from fixture A to fixture B, which matches e.a and e.b because those
      // are not reordered as the key is.
      e.normal = FromB2(m.normal);
      e.point = FromB2(point);
      e.contactCount = n;
      // Begin is reported before the solver handles this contact, so this is the speed of approach
      // and not the speed after the bounce.
      e.velocityOfBMinusA = FromB2(fb->GetBody()->GetLinearVelocityFromWorldPoint(point) -
                                   fa->GetBody()->GetLinearVelocityFromWorldPoint(point));
    }
    p_.pending_.push_back(std::move(e));
  }

  Physics2D& p_;
};

Physics2D::Physics2D(Scene&)
    : world_(std::make_unique<b2World>(b2Vec2(0, -9.81f))),
      listener_(std::make_unique<Listener>(*this)) {
  world_->SetContactListener(listener_.get());
  world_->SetContactFilter(listener_.get());
}

// Members are destroyed in reverse order of declaration, which would take listener_ before world_.
// Dropping the world first means it never holds a pointer to a dead listener.
Physics2D::~Physics2D() {
  world_.reset();
}

Vector2 Physics2D::gravity() const {
  return FromB2(world_->GetGravity());
}

// Box2D does not apply gravity to sleeping bodies, so without the wake-up they would hang where
// they rest.
void Physics2D::SetGravity(Vector2 g) {
  world_->SetGravity(ToB2(g));
  for (Rigidbody2D* rb : bodies_) rb->WakeUp();
}

// RegionBody divides by this size, so zero, negative and non-finite values are ignored. Regions
// already made keep the keys of the old size.
void Physics2D::SetRegionSize(float size) {
  if (size > 0 && std::isfinite(size)) regionSize_ = size;
}

// Each layer has a word whose set bits are the layers it ignores: with bit 5 set in word 3, layers
// 3 and 5 pass through each other. The masks wrap a layer outside 0 to 31, so 33 is read as 1 and
// the array is not overrun.
bool Physics2D::ShouldCollide(int a, int b) const {
  return !((ignored_[size_t(a) & 31] >> (unsigned(b) & 31u)) & 1u);
}

// Both words are written to keep the table symmetric, since ShouldCollide reads only the word of
// its first argument.
void Physics2D::IgnoreLayerCollision(int a, int b, bool ignore) {
  if (a < 0 || a > 31 || b < 0 || b > 31) return;
  if (ignore) {
    ignored_[size_t(a)] |= 1u << b;
    ignored_[size_t(b)] |= 1u << a;
  } else {
    ignored_[size_t(a)] &= ~(1u << b);
    ignored_[size_t(b)] &= ~(1u << a);
  }
  // Every contact has a moving body in it: re-judging their fixtures is enough.
  for (Rigidbody2D* rb : bodies_)
    if (rb->body_)
      for (b2Fixture* f = rb->body_->GetFixtureList(); f; f = f->GetNext()) f->Refilter();
}

bool Physics2D::GetIgnoreLayerCollision(int a, int b) const {
  if (a < 0 || a > 31 || b < 0 || b > 31) return false;
  return !ShouldCollide(a, b);
}

// dirtyIndex_ is the collider's slot in dirty_, or -1 when it is not queued, so marking it twice
// queues it once.
void Physics2D::MarkDirty(Collider2D* c) {
  if (c->dirtyIndex_ >= 0) return;
  c->dirtyIndex_ = int32_t(dirty_.size());
  dirty_.push_back(c);
}

void Physics2D::Forget(Collider2D* c) {
  if (c->dirtyIndex_ >= 0) {
    // Leaves a hole instead of erasing, because erasing would shift the slots that other colliders
    // remember; SyncDirty skips the holes.
    dirty_[size_t(c->dirtyIndex_)] = nullptr;
    c->dirtyIndex_ = -1;
  }
  RemoveFixtures(c);
}

// The list is swapped out and all its indices are cleared before the first Build, so a collider
// marked during a build gets a correct slot in the fresh dirty_ and waits for the next Sync.
void Physics2D::SyncDirty() {
  std::vector<Collider2D*> list;
  list.swap(dirty_);
  for (Collider2D* c : list)
    if (c) c->dirtyIndex_ = -1;
  for (Collider2D* c : list)
    if (c) Build(c);
}

void Physics2D::RemoveFixtures(Collider2D* c) {
  Rigidbody2D* rb = c->rigidbody_;
  bool bodyChanged = false;
  for (uint32_t i = 0; i < c->pieces_.size(); ++i) {
    Collider2D::Piece& piece = c->pieces_[i];
    // The grid entry can point at the fixture's shape or at piece.shape, so it has to leave the
    // grid before either is freed.
    grid_.Remove(c, i, piece.cells);
    if (rb) {
      piece.fixture->GetBody()->DestroyFixture(piece.fixture);
      bodyChanged = true;
    } else {
      Disembody(c, i);
    }
    delete piece.shape;
  }
  c->pieces_.clear();
  // DestroyFixture makes Box2D work out the mass again from the fixtures that remain; this puts
  // the configured mass back, once, after the last part has gone.
  if (bodyChanged && rb->body_) rb->ApplyMass();
  c->rigidbody_ = nullptr;
  if (rb) poses_.erase(c);
}

// Finds or makes the static body for the square that holds the centre. With a size of 16, (-3, 40)
// falls in cell (-1, 2), because floor rounds down below zero too. The body stays at the origin
// without a turn, so fixture coordinates on it are world coordinates, and it remains when its last
// fixture goes.
b2Body* Physics2D::RegionBody(Vector2 centre) {
  auto cell = [&](float v) {
    const double i = std::floor(double(v) / double(regionSize_));
    // Converting an out-of-range double to an integer is undefined, so huge values are clamped and
    // non-finite ones go to cell 0.
    return int32_t(std::isfinite(i) ? std::clamp(i, double(INT32_MIN), double(INT32_MAX)) : 0.0);
  };
  // The cast to uint32_t keeps a negative y from spreading its sign bits over the half that holds
  // x.
  const uint64_t key = (uint64_t(uint32_t(cell(centre.x))) << 32) | uint32_t(cell(centre.y));
  auto it = regions_.find(key);
  if (it != regions_.end()) return it->second;
  b2BodyDef def;
  def.type = b2_staticBody;
  b2Body* body = world_->CreateBody(&def);
  regions_.emplace(key, body);
  return body;
}

namespace {

// Where a collider sits on a body: three points of its entity's frame in the
// body's frame (catches moves, turns and scaling relative to the body).
std::array<Vector2, 3> PoseOn(const Collider2D& c, const Rigidbody2D& rb) {
  const b2Transform xf = BodyFrame(*rb.entity());
  const Vector2 frame[3] = {{0, 0}, {1, 0}, {0, 1}};
  std::array<Vector2, 3> out;
  for (int i = 0; i < 3; ++i) {
    const Vector2 w = c.entity()->TransformPoint(Vector3(frame[i])).xy();
    out[size_t(i)] = FromB2(b2MulT(xf, ToB2(w)));
  }
  return out;
}

// Starts at the collider's own entity and climbs, so the closest body wins. Destroyed ones are
// passed over, which lets a collider fall to a body further up or become a level part.
Rigidbody2D* NearestBody(const Collider2D& c) {
  for (Entity* e = c.entity(); e; e = e->parent())
    for (Rigidbody2D* rb : e->GetComponents<Rigidbody2D>())
      if (!rb->destroyed()) return rb;
  return nullptr;
}

}  // namespace

// Compares the stored pose with the present one, so riding along with the body does not count.
// Scaling a child by 2 leaves its first point but takes the second from one unit away to two. A
// collider without a body, or without a stored pose, counts as moved.
bool Physics2D::MovedOnBody(const Collider2D* c) const {
  Rigidbody2D* rb = NearestBody(*c);
  if (rb != c->rigidbody_) return true;
  auto it = poses_.find(c);
  if (!rb || it == poses_.end()) return true;
  const std::array<Vector2, 3> now = PoseOn(*c, *rb);
  for (size_t i = 0; i < 3; ++i)
    if (std::abs(now[i].x - it->second[i].x) > 1e-5f ||
        std::abs(now[i].y - it->second[i].y) > 1e-5f)
      return true;
  return false;
}

// Starts from nothing each time, so it serves first builds and rebuilds alike. Each early return
// leaves the collider with no parts and no rigidbody_.
void Physics2D::Build(Collider2D* c) {
  RemoveFixtures(c);
  if (!c->ShouldBeInWorld()) return;
  Rigidbody2D* rb = NearestBody(*c);
  if (rb && !rb->body_) return;  // joins its body when the body wakes

  const b2Transform frame = rb ? BodyFrame(*rb->entity()) : kIdentity;
  std::vector<b2Shape*> shapes;  // in the body's frame (world units for level parts)
  for (const Shape2D& s : c->WorldShapes()) {
    if (s.kind == Shape2D::Kind::kCircle) {
      // Written as !(radius > 0) so that NaN is rejected as well.
      if (!(s.radius > 0) || !std::isfinite(s.radius) || !std::isfinite(s.centre.x) ||
          !std::isfinite(s.centre.y))
        continue;
      auto* round = new b2CircleShape;
      round->m_p = b2MulT(frame, ToB2(s.centre));
      // The frame only moves and turns, so the radius needs no conversion.
      round->m_radius = s.radius;
      shapes.push_back(round);
    } else {
      std::vector<Vector2> local;
      local.reserve(s.points.size());
      for (Vector2 v : s.points) local.push_back(FromB2(b2MulT(frame, ToB2(v))));
      // A Box2D polygon must be convex and has a limit on its vertices, so an outline can yield
      // several shapes, or none if it has no area.
      for (const auto& convex : ConvexPieces(local, b2_linearSlop, b2_maxPolygonVertices)) {
        std::vector<b2Vec2> v;
        for (Vector2 q : convex) v.push_back(ToB2(q));
        auto* polygon = new b2PolygonShape;
        polygon->Set(v.data(), int32(v.size()));
        shapes.push_back(polygon);
      }
    }
  }
  if (shapes.empty()) {
    if (!c->warned_)
      Log::Warning(c->entity()->name(), ": collider has no area and is left out of physics");
    c->warned_ = true;
    return;
  }

  // Has to be set before File runs, since File chooses by it where to read the part from.
  c->rigidbody_ = rb;
  c->pieces_.resize(shapes.size());
  for (uint32_t i = 0; i < shapes.size(); ++i) {
    Collider2D::Piece& piece = c->pieces_[i];
    if (rb) {
      b2FixtureDef def;
      def.shape = shapes[i];
      def.friction = std::max(0.0f, c->friction);
      def.restitution = std::max(0.0f, c->bounciness);
      def.isSensor = c->isTrigger;
      // Equal density makes the computed mass follow the area; ApplyMass then scales the result to
      // the configured mass.
      def.density = 1;
      def.userData.pointer = reinterpret_cast<uintptr_t>(c);
      piece.fixture = rb->body_->CreateFixture(&def);  // copies the shape
      delete shapes[i];
    } else {
      FixtureGrid::Entry box;
      bool upright = false;
      // For a rectangle in line with the axes, upright comes back true and the box alone describes
      // the part, so the shape need not be kept.
      FixtureGrid::Measure(*shapes[i], kIdentity, box, upright);
      piece.x0 = box.x0;
      piece.y0 = box.y0;
      piece.x1 = box.x1;
      piece.y1 = box.y1;
      if (upright)
        delete shapes[i];  // its box says it all
      else
        piece.shape = shapes[i];
    }
    File(c, i);
  }
  if (rb) {
    poses_[c] = PoseOn(*c, *rb);
    rb->ApplyMass();
  }
}

// Writes the part's world box and shape to the grid. A null shape tells queries that the box is
// exact. A body part is measured at the body's present transform, so the entry goes stale when the
// body moves and Reindex must follow.
void Physics2D::File(Collider2D* c, uint32_t i) {
  Collider2D::Piece& piece = c->pieces_[i];
  FixtureGrid::Entry e;
  e.collider = c;
  e.piece = i;
  e.serial = c->serial_;
  e.layerBit = 1u << (unsigned(c->layer()) & 31u);
  if (c->rigidbody_) {
    bool upright = false;
    e.body = piece.fixture->GetBody();
    FixtureGrid::Measure(*piece.fixture->GetShape(), e.body->GetTransform(), e, upright);
    e.shape = upright ? nullptr : piece.fixture->GetShape();
  } else {
    e.shape = piece.shape;
    e.x0 = piece.x0;
    e.y0 = piece.y0;
    e.x1 = piece.x1;
    e.y1 = piece.y1;
  }
  // Remove needs these cells later to find the entry again.
  piece.cells = grid_.Insert(e);
}

void Physics2D::Reindex(b2Body* body) {
  for (b2Fixture* f = body->GetFixtureList(); f; f = f->GetNext())
    if (Collider2D* c = ColliderOf(f))
      for (uint32_t i = 0; i < c->pieces_.size(); ++i)
        if (c->pieces_[i].fixture == f) {
          grid_.Remove(c, i, c->pieces_[i].cells);
          File(c, i);
          break;
        }
}

void Physics2D::Reindex(Collider2D* c) {
  for (uint32_t i = 0; i < c->pieces_.size(); ++i) {
    grid_.Remove(c, i, c->pieces_[i].cells);
    File(c, i);
  }
}

// Gives a level part its fixture. neededAt is stamped even if the fixture exists, because the
// sweep reads it to decide what stays.
void Physics2D::Embody(Collider2D* c, uint32_t i) {
  Collider2D::Piece& piece = c->pieces_[i];
  piece.neededAt = steps_;
  if (piece.fixture) return;
  b2PolygonShape box;
  // For corners (2, 0) and (3, 1) this gives the centre (2.5, 0.5), and the box below gets half
  // sizes of 0.5.
  const b2Vec2 centre(0.5f * (piece.x0 + piece.x1), 0.5f * (piece.y0 + piece.y1));
  if (!piece.shape)
    box.SetAsBox(0.5f * (piece.x1 - piece.x0), 0.5f * (piece.y1 - piece.y0), centre, 0);
  b2FixtureDef def;
  def.shape = piece.shape ? piece.shape : &box;
  def.friction = std::max(0.0f, c->friction);
  def.restitution = std::max(0.0f, c->bounciness);
  def.isSensor = c->isTrigger;
  def.density = 0;
  def.userData.pointer = reinterpret_cast<uintptr_t>(c);
  piece.fixture = RegionBody(FromB2(centre))->CreateFixture(&def);
  piece.embodied = int32_t(embodied_.size());
  embodied_.emplace_back(c, i);
}

// Fills the freed slot of embodied_ with the last entry: freeing slot 1 of 4 moves slot 3 there
// and its part records 1. If the part is itself the last, it briefly records its own slot, so the
// -1 must come after.
void Physics2D::Disembody(Collider2D* c, uint32_t i) {
  Collider2D::Piece& piece = c->pieces_[i];
  if (!piece.fixture) return;
  piece.fixture->GetBody()->DestroyFixture(piece.fixture);
  piece.fixture = nullptr;
  const size_t at = size_t(piece.embodied);
  embodied_[at] = embodied_.back();
  embodied_[at].first->pieces_[embodied_[at].second].embodied = int32_t(at);
  embodied_.pop_back();
  piece.embodied = -1;
}

// Must run before the world steps, or a body could pass through level parts that have no fixture
// yet.
void Physics2D::EmbodyNearBodies() {
  ++steps_;
  const bool sweep = steps_ % kSweepSteps == 0;
  const float dt = Time::fixedDeltaTime;
  for (Rigidbody2D* rb : bodies_) {
    b2Body* b = rb->body_;
    if (!b || b->GetType() == b2_staticBody || !b->IsEnabled() || !b->GetFixtureList()) continue;
    // Resting bodies keep what is around them, checked at each sweep.
    if (!b->IsAwake() && !sweep) continue;
    b2AABB box;
    b->GetFixtureList()->GetShape()->ComputeAABB(&box, b->GetTransform(), 0);
    for (b2Fixture* f = b->GetFixtureList()->GetNext(); f; f = f->GetNext()) {
      b2AABB more;
      f->GetShape()->ComputeAABB(&more, b->GetTransform(), 0);
      box.Combine(more);
    }
    const b2Vec2 v = b->GetLinearVelocity();
    // Leaves room for two steps of travel: at velocity (10, -5) and 0.02 s the reach is 1 + 2 *
    // 0.02 * 15 = 1.6.
    const float reach = kReach + 2 * dt * (std::abs(v.x) + std::abs(v.y));
    const b2Vec2 lo = box.lowerBound - b2Vec2(reach, reach);
    const b2Vec2 hi = box.upperBound + b2Vec2(reach, reach);
    grid_.ForEach(FixtureGrid::QueryCells(lo.x, lo.y, hi.x, hi.y),
                  [&](const FixtureGrid::Entry& e) {
                    // Entries with a body already have fixtures. Cells cover more than the box
                    // asked for, so the bounds are compared as well.
                    if (e.body || e.x1 < lo.x || e.x0 > hi.x || e.y1 < lo.y || e.y0 > hi.y) return;
                    Embody(e.collider, e.piece);
                  });
  }
  // Between sweeps parts are only added. On a sweep resting bodies have stamped their surroundings
  // too, so a part without this step's stamp is far from them all.
  if (!sweep) return;
  // Goes backwards because Disembody moves the last entry into the freed slot, and that entry has
  // already been judged.
  for (size_t i = embodied_.size(); i-- > 0;) {
    if (i >= embodied_.size()) continue;
    // A copy, since Disembody overwrites this slot.
    auto [c, piece] = embodied_[i];
    if (c->pieces_[piece].neededAt != steps_) Disembody(c, piece);
  }
}

void Physics2D::AddBody(Rigidbody2D* rb) {
  rb->index_ = bodies_.size();
  bodies_.push_back(rb);
}

// Fills the gap with the last body and corrects its index_, so the order of bodies_ is not kept. A
// body that is not listed is ignored.
void Physics2D::RemoveBody(Rigidbody2D* rb) {
  if (rb->index_ >= bodies_.size() || bodies_[rb->index_] != rb) return;
  bodies_[rb->index_] = bodies_.back();
  bodies_[rb->index_]->index_ = rb->index_;
  bodies_.pop_back();
}

void Physics2D::Step() {
  Sync();
  EmbodyNearBodies();
  world_->Step(Time::fixedDeltaTime, 8, 3);

  // Moving an entity notifies its Rigidbody2D, which would set the body's transform again and wake
  // it; the flag stops that echo.
  writingBack_ = true;
  for (size_t i = 0; i < bodies_.size(); ++i) {
    Rigidbody2D* rb = bodies_[i];
    b2Body* b = rb->body_;
    if (!b || b->GetType() == b2_staticBody || !b->IsEnabled()) continue;
    Entity* e = rb->entity();
    const b2Vec2 p = b->GetPosition();
    const Vector3 at = e->position();
    const float degrees = b->GetAngle() / kDegToRad;
    const Vector3 euler = e->eulerAngles();
    // An exact comparison, so a body at rest does not touch its entity or the grid. Angles get a
    // tolerance because they pass through a conversion to degrees.
    const bool moved = at.x != p.x || at.y != p.y;
    const bool turned = std::abs(euler.z - degrees) > 1e-4f;
    if (moved) e->SetPosition(Vector3(p.x, p.y, at.z));
    if (turned) e->SetEulerAngles(Vector3(euler.x, euler.y, degrees));
    // OnEntityChanged skips its own Reindex while the flag is set, so the grid is brought up to
    // date here.
    if (moved || turned) Reindex(b);
  }
  // Cleared before any handler runs, so that entities moved by handlers do move their bodies.
  writingBack_ = false;

  // Handlers may query, move or destroy things: what they cause waits for the next step.
  std::vector<PendingContact> events;
  events.swap(pending_);
  for (const PendingContact& e : events) Deliver(e);
}

// Tells side a, then side b, each from its own view: the normal points towards the receiver and
// the velocity is the other's minus its own. When b lands on a from above, b gets (0, 1) and a
// gets (0, -1).
void Physics2D::Deliver(const PendingContact& e) {
  Collider2D* a = e.a.get();
  Collider2D* b = e.b.get();
  if (!a || !b) return;  // a side is gone: nobody left to tell about it
  auto tell = [&](Collider2D* self, Collider2D* other, bool selfIsB) {
    if (self->destroyed() || !self->entity()) return;
    Collision2D hit;
    hit.collider = other;
    hit.otherCollider = self;
    hit.rigidbody = other->rigidbody_;
    hit.otherRigidbody = self->rigidbody_;
    hit.entity = other->rigidbody_ ? other->rigidbody_->entity() : other->entity();
    hit.normal = selfIsB ? e.normal : -e.normal;
    hit.point = e.point;
    hit.relativeVelocity = selfIsB ? -e.velocityOfBMinusA : e.velocityOfBMinusA;
    hit.contactCount = e.contactCount;
    Entity* owners[2] = {self->entity(), self->rigidbody_ ? self->rigidbody_->entity() : nullptr};
    if (owners[1] == owners[0]) owners[1] = nullptr;
    for (Entity* owner : owners) {
      if (!owner) continue;
      // Indexed, with the size read on each pass, because a handler may add components and
      // invalidate iterators.
      for (size_t i = 0; i < owner->components().size(); ++i) {
        Component* c = owner->components()[i].get();
        if (!c->Handles(kHookContacts) || c->destroyed() || !c->isActiveAndEnabled()) continue;
        if (e.trigger) {
          if (e.begin)
            c->OnTriggerEnter2D(other);
          else
            c->OnTriggerExit2D(other);
        } else {
          if (e.begin)
            c->OnCollisionEnter2D(hit);
          else
            c->OnCollisionExit2D(hit);
        }
      }
    }
  };
  tell(a, b, false);
  // The references are read again because a handler on side a may have destroyed either collider.
  if (e.b.get() && e.a.get()) tell(b, a, true);
}

std::vector<Collider2D*> Physics2D::QueryPointAll(Vector2 point, int layerMask) {
  Sync();
  const uint32_t mask = uint32_t(layerMask);
  const b2Vec2 p = ToB2(point);
  std::vector<const FixtureGrid::Entry*> hits;
  grid_.ForEach(FixtureGrid::QueryCells(p.x, p.y, p.x, p.y), [&](const FixtureGrid::Entry& e) {
    // The bounds are inclusive, so a point exactly on an edge passes.
    if (!(e.layerBit & mask) || p.x < e.x0 || p.x > e.x1 || p.y < e.y0 || p.y > e.y1) return;
    if (!e.shape || e.shape->TestPoint(PlaceOf(e), p)) hits.push_back(&e);
  });
  return OldestFirst(hits);
}

uint64_t Physics2D::LevelStamp(Vector2 lo, Vector2 hi) {
  // Queued changes must reach the grid first, or the stamp would miss them.
  Sync();
  const b2Vec2 a = ToB2(lo), b = ToB2(hi);
  return grid_.LevelStamp(FixtureGrid::QueryCells(a.x, a.y, b.x, b.y));
}

Collider2D* Physics2D::QueryPoint(Vector2 point, int layerMask) {
  std::vector<Collider2D*> all = QueryPointAll(point, layerMask);
  return all.empty() ? nullptr : all.front();
}

std::vector<Collider2D*> Physics2D::QueryCircleAll(Vector2 centre, float radius, int layerMask) {
  Sync();
  // A negative, infinite or NaN radius turns the query into a point test.
  if (!(radius >= 0) || !std::isfinite(radius)) radius = 0;
  const uint32_t mask = uint32_t(layerMask);
  const b2Vec2 c = ToB2(centre);
  const float reach = radius + kTouchSlack;
  std::vector<const FixtureGrid::Entry*> hits;
  grid_.ForEach(FixtureGrid::QueryCells(c.x - radius, c.y - radius, c.x + radius, c.y + radius),
                [&](const FixtureGrid::Entry& e) {
                  if (!(e.layerBit & mask)) return;
                  // Distance to the box along each axis, zero when within it: for a box from 2 to
                  // 3 and a centre at 1.5, dx is 0.5. With dx 0.6 and dy 0.8 the corner is 1 away,
                  // so a radius of 0.9 misses.
                  const float dx = std::max({e.x0 - c.x, 0.0f, c.x - e.x1});
                  const float dy = std::max({e.y0 - c.y, 0.0f, c.y - e.y1});
                  if (dx * dx + dy * dy > reach * reach) return;
                  if (!e.shape || CircleTouches(*e.shape, PlaceOf(e), c, radius))
                    hits.push_back(&e);
                });
  return OldestFirst(hits);
}

// Gathers and sorts all hits to find the oldest, so it costs as much as QueryCircleAll.
Collider2D* Physics2D::QueryCircle(Vector2 centre, float radius, int layerMask) {
  std::vector<Collider2D*> all = QueryCircleAll(centre, radius, layerMask);
  return all.empty() ? nullptr : all.front();
}

std::vector<Collider2D*> Physics2D::OverlapPointAll(Vector2 point, int layerMask) {
  Scene* s = Scene::Active();
  return s ? Of(*s).QueryPointAll(point, layerMask) : std::vector<Collider2D*>();
}

Collider2D* Physics2D::OverlapPoint(Vector2 point, int layerMask) {
  Scene* s = Scene::Active();
  return s ? Of(*s).QueryPoint(point, layerMask) : nullptr;
}

std::vector<Collider2D*> Physics2D::OverlapCircleAll(Vector2 centre, float radius, int layerMask) {
  Scene* s = Scene::Active();
  return s ? Of(*s).QueryCircleAll(centre, radius, layerMask) : std::vector<Collider2D*>();
}

Collider2D* Physics2D::OverlapCircle(Vector2 centre, float radius, int layerMask) {
  Scene* s = Scene::Active();
  return s ? Of(*s).QueryCircle(centre, radius, layerMask) : nullptr;
}

}  // namespace engine
