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

Collider2D* ColliderOf(const b2Fixture* f) {
  return reinterpret_cast<Collider2D*>(const_cast<b2Fixture*>(f)->GetUserData().pointer);
}

bool CircleTouches(const b2Fixture* f, b2Vec2 centre, float radius) {
  b2CircleShape point;
  point.m_p = centre;
  point.m_radius = 0;
  b2DistanceInput in;
  in.proxyA.Set(&point, 0);
  in.proxyB.Set(f->GetShape(), 0);
  in.transformA.SetIdentity();
  in.transformB = f->GetBody()->GetTransform();
  in.useRadii = false;  // polygons' skin would make near misses count
  b2SimplexCache cache;
  cache.count = 0;
  b2DistanceOutput out;
  b2Distance(&out, &cache, &in);
  const float own = f->GetType() == b2Shape::e_circle ? f->GetShape()->m_radius : 0;
  return out.distance <= radius + own + kTouchSlack;
}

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
  void EndContact(b2Contact* contact) override { Record(contact, false); }

  bool ShouldCollide(b2Fixture* a, b2Fixture* b) override {
    const Collider2D* ca = ColliderOf(a);
    const Collider2D* cb = ColliderOf(b);
    // A fixture without a collider is a removed block awaiting its end.
    return ca && cb && p_.ShouldCollide(ca->layer(), cb->layer());
  }

 private:
  void Record(b2Contact* contact, bool begin) {
    b2Fixture* fa = contact->GetFixtureA();
    b2Fixture* fb = contact->GetFixtureB();
    Collider2D* a = ColliderOf(fa);
    Collider2D* b = ColliderOf(fb);
    if (!a || !b || a == b) return;
    const auto key = a < b ? std::make_pair(a, b) : std::make_pair(b, a);
    auto it = p_.touching_.find(key);
    if (begin) {
      if (it != p_.touching_.end()) {
        ++it->second;
        return;
      }
      p_.touching_.emplace(key, 1);
      ++a->touchingPairs_;
      ++b->touchingPairs_;
    } else {
      if (it == p_.touching_.end()) return;
      if (--it->second > 0) return;
      p_.touching_.erase(it);
      --a->touchingPairs_;
      --b->touchingPairs_;
    }
    PendingContact e;
    e.a = a;
    e.b = b;
    e.begin = begin;
    e.trigger = fa->IsSensor() || fb->IsSensor();
    if (begin && !e.trigger) {
      b2WorldManifold m;
      contact->GetWorldManifold(&m);
      const int n = contact->GetManifold()->pointCount;
      b2Vec2 point = b2Vec2_zero;
      for (int i = 0; i < n; ++i) point += m.points[i];
      if (n > 0) point = (1.0f / float(n)) * point;
      e.normal = FromB2(m.normal);
      e.point = FromB2(point);
      e.contactCount = n;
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

Physics2D::~Physics2D() {
  world_.reset();
}

Vector2 Physics2D::gravity() const {
  return FromB2(world_->GetGravity());
}

void Physics2D::SetGravity(Vector2 g) {
  world_->SetGravity(ToB2(g));
  for (Rigidbody2D* rb : bodies_) rb->WakeUp();
}

void Physics2D::SetRegionSize(float size) {
  if (size > 0 && std::isfinite(size)) regionSize_ = size;
}

bool Physics2D::ShouldCollide(int a, int b) const {
  return !((ignored_[size_t(a) & 31] >> (unsigned(b) & 31u)) & 1u);
}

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

void Physics2D::MarkDirty(Collider2D* c) {
  if (c->dirtyIndex_ >= 0) return;
  c->dirtyIndex_ = int64_t(dirty_.size());
  dirty_.push_back(c);
}

void Physics2D::Forget(Collider2D* c) {
  if (c->dirtyIndex_ >= 0) {
    dirty_[size_t(c->dirtyIndex_)] = nullptr;
    c->dirtyIndex_ = -1;
  }
  RemoveFixtures(c);
}

void Physics2D::SyncDirty() {
  std::vector<b2Fixture*> dead;
  dead.swap(graveyard_);
  for (b2Fixture* f : dead) f->GetBody()->DestroyFixture(f);
  std::vector<Collider2D*> list;
  list.swap(dirty_);
  for (Collider2D* c : list)
    if (c) c->dirtyIndex_ = -1;
  for (Collider2D* c : list)
    if (c) Build(c);
}

void Physics2D::RemoveFixtures(Collider2D* c) {
  Rigidbody2D* rb = c->rigidbody_;
  for (const Collider2D::FixtureSlot& slot : c->fixtures_) {
    grid_.Remove(slot.fixture, slot.cells);
    if (rb) {
      c->body_->DestroyFixture(slot.fixture);
    } else {
      // Box2D finds a fixture by walking its body's list: removing blocks one
      // by one from a shared body would cost a walk each, and unloading a level
      // a walk per block. A removed block is cut loose now and destroyed before
      // the next step or query; a level that unloads never pays for it.
      slot.fixture->GetUserData().pointer = 0;
      graveyard_.push_back(slot.fixture);
    }
  }
  const bool hadFixtures = !c->fixtures_.empty();
  c->fixtures_.clear();
  if (hadFixtures && rb && rb->body_ == c->body_) rb->ApplyMass();
  c->body_ = nullptr;
  c->rigidbody_ = nullptr;
  if (c->touchingPairs_ > 0) {
    // Its cut-loose fixtures end no contacts: forget its pairs here.
    for (auto it = touching_.begin(); it != touching_.end();) {
      if (it->first.first == c || it->first.second == c) {
        --it->first.first->touchingPairs_;
        --it->first.second->touchingPairs_;
        it = touching_.erase(it);
      } else {
        ++it;
      }
    }
  }
}

b2Body* Physics2D::RegionBody(Vector2 centre) {
  auto cell = [&](float v) {
    const double i = std::floor(double(v) / double(regionSize_));
    return int32_t(std::clamp(i, double(INT32_MIN), double(INT32_MAX)));
  };
  const uint64_t key = (uint64_t(uint32_t(cell(centre.x))) << 32) | uint32_t(cell(centre.y));
  auto it = regions_.find(key);
  if (it != regions_.end()) return it->second;
  b2BodyDef def;
  def.type = b2_staticBody;
  b2Body* body = world_->CreateBody(&def);
  regions_.emplace(key, body);
  return body;
}

void Physics2D::Build(Collider2D* c) {
  RemoveFixtures(c);
  if (!c->ShouldBeInWorld()) return;
  Rigidbody2D* rb = nullptr;
  for (Entity* e = c->entity(); e && !rb; e = e->parent())
    for (Rigidbody2D* candidate : e->GetComponents<Rigidbody2D>())
      if (!candidate->destroyed()) {
        rb = candidate;
        break;
      }
  if (rb && !rb->body_) return;  // joins its body when the body wakes

  const b2Transform frame = rb ? BodyFrame(*rb->entity()) : b2Transform(b2Vec2_zero, b2Rot(0));
  struct Piece {
    bool circle;
    b2CircleShape round;
    b2PolygonShape polygon;
  };
  std::vector<Piece> pieces;
  Vector2 centre;
  for (const Shape2D& s : c->WorldShapes()) {
    if (s.kind == Shape2D::Kind::kCircle) {
      if (!(s.radius > 0) || !std::isfinite(s.radius) || !std::isfinite(s.centre.x) ||
          !std::isfinite(s.centre.y))
        continue;
      Piece p{true, {}, {}};
      p.round.m_p = b2MulT(frame, ToB2(s.centre));
      p.round.m_radius = s.radius;
      if (pieces.empty()) centre = s.centre;
      pieces.push_back(p);
    } else {
      std::vector<Vector2> local;
      local.reserve(s.points.size());
      for (Vector2 v : s.points) local.push_back(FromB2(b2MulT(frame, ToB2(v))));
      for (const auto& convex : ConvexPieces(local, b2_linearSlop, b2_maxPolygonVertices)) {
        Piece p{false, {}, {}};
        std::vector<b2Vec2> v;
        for (Vector2 q : convex) v.push_back(ToB2(q));
        p.polygon.Set(v.data(), int32(v.size()));
        if (pieces.empty()) centre = FromB2(b2Mul(frame, v[0]));
        pieces.push_back(p);
      }
    }
  }
  if (pieces.empty()) {
    if (!c->warned_)
      Log::Warning(c->entity()->name(), ": collider has no area and is left out of physics");
    c->warned_ = true;
    return;
  }

  b2Body* body = rb ? rb->body_ : RegionBody(centre);
  b2FixtureDef def;
  def.friction = std::max(0.0f, c->friction);
  def.restitution = std::max(0.0f, c->bounciness);
  def.isSensor = c->isTrigger;
  def.density = rb ? 1.0f : 0.0f;
  def.userData.pointer = reinterpret_cast<uintptr_t>(c);
  for (const Piece& p : pieces) {
    def.shape = p.circle ? static_cast<const b2Shape*>(&p.round) : &p.polygon;
    Collider2D::FixtureSlot slot{body->CreateFixture(&def), {}};
    File(c, slot.fixture, slot.cells);
    c->fixtures_.push_back(slot);
  }
  c->body_ = body;
  c->rigidbody_ = rb;
  c->PoseOnBody(c->pose_);
  if (rb) rb->ApplyMass();
}

void Physics2D::File(Collider2D* c, b2Fixture* f, CellRange& cells) {
  FixtureGrid::Entry e;
  e.fixture = f;
  e.collider = c;
  e.serial = c->serial_;
  e.layerBit = 1u << (unsigned(c->layer()) & 31u);
  FixtureGrid::Measure(e);
  cells = grid_.Insert(e);
}

void Physics2D::Reindex(b2Body* body) {
  for (b2Fixture* f = body->GetFixtureList(); f; f = f->GetNext())
    if (Collider2D* c = ColliderOf(f))
      for (Collider2D::FixtureSlot& slot : c->fixtures_)
        if (slot.fixture == f) {
          grid_.Remove(f, slot.cells);
          File(c, f, slot.cells);
          break;
        }
}

void Physics2D::Reindex(Collider2D* c) {
  for (Collider2D::FixtureSlot& slot : c->fixtures_) {
    grid_.Remove(slot.fixture, slot.cells);
    File(c, slot.fixture, slot.cells);
  }
}

void Physics2D::AddBody(Rigidbody2D* rb) {
  rb->index_ = bodies_.size();
  bodies_.push_back(rb);
}

void Physics2D::RemoveBody(Rigidbody2D* rb) {
  if (rb->index_ >= bodies_.size() || bodies_[rb->index_] != rb) return;
  bodies_[rb->index_] = bodies_.back();
  bodies_[rb->index_]->index_ = rb->index_;
  bodies_.pop_back();
}

void Physics2D::Step() {
  Sync();
  world_->Step(Time::fixedDeltaTime, 8, 3);

  writingBack_ = true;
  for (size_t i = 0; i < bodies_.size(); ++i) {
    Rigidbody2D* rb = bodies_[i];
    b2Body* b = rb->body_;
    if (!b || b->GetType() == b2_staticBody || !b->IsAwake() || !b->IsEnabled()) continue;
    Entity* e = rb->entity();
    const b2Vec2 p = b->GetPosition();
    const Vector3 at = e->position();
    if (at.x != p.x || at.y != p.y) e->SetPosition(Vector3(p.x, p.y, at.z));
    const float degrees = b->GetAngle() / kDegToRad;
    const Vector3 euler = e->eulerAngles();
    if (std::abs(euler.z - degrees) > 1e-4f) e->SetEulerAngles(Vector3(euler.x, euler.y, degrees));
    Reindex(b);
  }
  writingBack_ = false;

  // Handlers may query, move or destroy things: what they cause waits for the next step.
  std::vector<PendingContact> events;
  events.swap(pending_);
  for (const PendingContact& e : events) Deliver(e);
}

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
  if (e.b.get() && e.a.get()) tell(b, a, true);
}

std::vector<Collider2D*> Physics2D::QueryPointAll(Vector2 point, int layerMask) {
  Sync();
  const uint32_t mask = uint32_t(layerMask);
  const b2Vec2 p = ToB2(point);
  std::vector<const FixtureGrid::Entry*> hits;
  grid_.ForEach(FixtureGrid::QueryCells(p.x, p.y, p.x, p.y), [&](const FixtureGrid::Entry& e) {
    if (!(e.layerBit & mask) || p.x < e.x0 || p.x > e.x1 || p.y < e.y0 || p.y > e.y1) return;
    if (e.box || e.fixture->TestPoint(p)) hits.push_back(&e);
  });
  return OldestFirst(hits);
}

Collider2D* Physics2D::QueryPoint(Vector2 point, int layerMask) {
  std::vector<Collider2D*> all = QueryPointAll(point, layerMask);
  return all.empty() ? nullptr : all.front();
}

std::vector<Collider2D*> Physics2D::QueryCircleAll(Vector2 centre, float radius, int layerMask) {
  Sync();
  if (!(radius >= 0) || !std::isfinite(radius)) radius = 0;
  const uint32_t mask = uint32_t(layerMask);
  const b2Vec2 c = ToB2(centre);
  const float reach = radius + kTouchSlack;
  std::vector<const FixtureGrid::Entry*> hits;
  grid_.ForEach(FixtureGrid::QueryCells(c.x - radius, c.y - radius, c.x + radius, c.y + radius),
                [&](const FixtureGrid::Entry& e) {
                  if (!(e.layerBit & mask)) return;
                  const float dx = std::max({e.x0 - c.x, 0.0f, c.x - e.x1});
                  const float dy = std::max({e.y0 - c.y, 0.0f, c.y - e.y1});
                  if (dx * dx + dy * dy > reach * reach) return;
                  if (e.box || CircleTouches(e.fixture, c, radius)) hits.push_back(&e);
                });
  return OldestFirst(hits);
}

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
