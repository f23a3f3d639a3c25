#pragma once

#include "platform/core/Component.h"
#include "platform/core/Math.h"

class b2Body;

namespace engine {

class Physics2D;

enum class RigidbodyType2D { kDynamic = 0, kKinematic = 1, kStatic = 2 };

// A body in the physics world. Colliders on its entity and below it are its
// parts. Moving the entity moves the body at once; after each physics step a
// moving body moves its entity. Authored fields apply when the body is made;
// at run time use the setters.
class Rigidbody2D : public Component {
 public:
  RigidbodyType2D bodyType = RigidbodyType2D::kDynamic;
  float mass = 1;
  float gravityScale = 1;
  bool fixedRotation = false;
  float linearDrag = 0;

  ~Rigidbody2D() override;

  Vector2 velocity() const;
  void SetVelocity(Vector2 velocity);
  // An instant change of momentum at the centre of mass (velocity change is
  // impulse / mass); wakes the body. Only dynamic bodies respond.
  void AddImpulse(Vector2 impulse);
  // Kinematic: moved only by its velocity and the entity, no gravity or pushes.
  // Static: stops and stays. Dynamic again: mass as authored.
  void SetBodyType(RigidbodyType2D type);
  void SetMass(float mass);
  void SetGravityScale(float scale);
  void SetFixedRotation(bool fixed);
  void SetLinearDrag(float drag);
  bool IsSleeping() const;
  void WakeUp();

  void Fields(FieldVisitor& v) override;
  void Awake() override;
  void OnDestroy() override;
  void OnEntityChanged(EntityChange change) override;

 private:
  friend class Physics2D;
  friend class Collider2D;

  void ApplyMass();
  Physics2D* physics() const;

  b2Body* body_ = nullptr;
  size_t index_ = 0;  // in Physics2D's list of bodies
};

}  // namespace engine
