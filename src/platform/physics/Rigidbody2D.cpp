/*
 * Ties a component to one Box2D body. Awake creates the body from the fields and queues the
 * colliders below it, and OnDestroy hands them back before the body goes. In between, setters
 * store the value in the field and pass it to the body if there is one, while OnEntityChanged
 * carries outside moves and activity to it. ApplyMass must follow whatever makes Box2D recompute
 * mass from fixtures.
 */
#include "platform/physics/Rigidbody2D.h"

#include <algorithm>

#include "platform/core/Entity.h"
#include "platform/core/FieldVisitor.h"
#include "platform/core/Scene.h"
#include "platform/physics/BodyFrame.h"
#include "platform/physics/Collider2D.h"
#include "platform/physics/Physics2D.h"

namespace engine {
namespace {

b2BodyType BodyTypeToB2(RigidbodyType2D type) {
  switch (type) {
    case RigidbodyType2D::kKinematic:
      return b2_kinematicBody;
    case RigidbodyType2D::kStatic:
      return b2_staticBody;
    default:
      return b2_dynamicBody;
  }
}

}  // namespace

Rigidbody2D::~Rigidbody2D() = default;

// Looks the service up without asking for a new one, so callers have to handle null.
Physics2D* Rigidbody2D::physics() const {
  Scene* s = scene();
  return s ? s->FindService<Physics2D>() : nullptr;
}

void Rigidbody2D::Fields(FieldVisitor& v) {
  v("bodyType", bodyType);
  v("mass", mass);
  v("gravityScale", gravityScale);
  v("fixedRotation", fixedRotation);
  v("linearDrag", linearDrag);
}

void Rigidbody2D::Awake() {
  Physics2D& p = Physics2D::Of(*scene());
  const int type = int(bodyType);
  // A number outside 0 to 2, such as 7 read into the field, becomes dynamic.
  if (type < 0 || type > 2) bodyType = RigidbodyType2D::kDynamic;
  const b2Transform frame = BodyFrame(*entity());
  b2BodyDef def;
  def.type = BodyTypeToB2(bodyType);
  def.position = frame.p;
  def.angle = frame.q.GetAngle();
  def.gravityScale = gravityScale;
  def.fixedRotation = fixedRotation;
  def.linearDamping = std::max(0.0f, linearDrag);
  def.enabled = entity()->activeInHierarchy();
  def.userData.pointer = reinterpret_cast<uintptr_t>(this);
  body_ = p.world_->CreateBody(&def);
  ApplyMass();
  p.AddBody(this);
  // Colliders that woke before this body become its parts.
  for (Collider2D* c : entity()->GetComponentsInChildren<Collider2D>(true))
    if (c->awake_) p.MarkDirty(c);
}

// Each pass takes the first fixture left. RemoveFixtures destroys all parts of that collider at
// once, so the list shrinks until it is empty.
void Rigidbody2D::OnDestroy() {
  Physics2D* p = physics();
  if (!p || !body_) return;
  // Its parts stay behind as level colliders unless they go too.
  while (b2Fixture* f = body_->GetFixtureList()) {
    auto* c = reinterpret_cast<Collider2D*>(f->GetUserData().pointer);
    if (!c || c->rigidbody_ != this) {
      body_->DestroyFixture(f);
      continue;
    }
    p->RemoveFixtures(c);
    // This only queues the collider; its rebuild waits for the next Sync, when this body is gone.
    if (!c->destroyed()) p->MarkDirty(c);
  }
  p->RemoveBody(this);
  p->world_->DestroyBody(body_);
  body_ = nullptr;
}

void Rigidbody2D::OnEntityChanged(EntityChange change) {
  Physics2D* p = physics();
  if (!p || !body_) return;
  if (change == EntityChange::kActive) {
    body_->SetEnabled(entity()->activeInHierarchy());
  } else if (change == EntityChange::kTransform && !p->writingBack_) {
    const b2Transform frame = BodyFrame(*entity());
    // SetTransform does not wake a body, so that is done separately, and the parts are refiled
    // because their world boxes have changed.
    body_->SetTransform(frame.p, frame.q.GetAngle());
    body_->SetAwake(true);
    p->Reindex(body_);
  }
}

// Replaces the mass Box2D derived from area and scales the rotational inertia alike: two unit
// squares weigh 2 at density 1, so a mass of 10 multiplies the inertia by 5. Without fixtures
// there is nothing to scale.
void Rigidbody2D::ApplyMass() {
  if (!body_ || body_->GetType() != b2_dynamicBody) return;
  b2MassData data;
  body_->GetMassData(&data);
  // Keeps the mass above zero, since the solver divides by it.
  const float m = std::max(mass, 0.0001f);
  if (data.mass > 0) data.I *= m / data.mass;
  data.mass = m;
  body_->SetMassData(&data);
}

Vector2 Rigidbody2D::velocity() const {
  return body_ ? FromB2(body_->GetLinearVelocity()) : Vector2();
}

void Rigidbody2D::SetVelocity(Vector2 v) {
  if (body_) body_->SetLinearVelocity(ToB2(v));
}

void Rigidbody2D::AddImpulse(Vector2 impulse) {
  if (body_) body_->ApplyLinearImpulseToCenter(ToB2(impulse), true);
}

void Rigidbody2D::SetBodyType(RigidbodyType2D type) {
  bodyType = type;
  if (!body_) return;
  // SetType recomputes the mass from the fixtures, hence the ApplyMass after it.
  body_->SetType(BodyTypeToB2(type));
  ApplyMass();
  body_->SetAwake(true);
}

void Rigidbody2D::SetMass(float m) {
  mass = m;
  ApplyMass();
}

void Rigidbody2D::SetGravityScale(float scale) {
  gravityScale = scale;
  if (body_) {
    body_->SetGravityScale(scale);
    body_->SetAwake(true);
  }
}

void Rigidbody2D::SetFixedRotation(bool fixed) {
  fixedRotation = fixed;
  if (body_) {
    // This resets the mass data too, so the configured mass is applied again.
    body_->SetFixedRotation(fixed);
    ApplyMass();
  }
}

void Rigidbody2D::SetLinearDrag(float drag) {
  linearDrag = drag;
  if (body_) body_->SetLinearDamping(std::max(0.0f, drag));
}

// Without a body the answer is false, the same as for one that is awake.
bool Rigidbody2D::IsSleeping() const {
  return body_ && !body_->IsAwake();
}

void Rigidbody2D::WakeUp() {
  if (body_) body_->SetAwake(true);
}

}  // namespace engine
