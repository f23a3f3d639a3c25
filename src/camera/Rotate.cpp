/*
 * Spins its entity by advancing a copy of its angles, taken once in Start and written back whole
 * on each Update.
 */
#include "camera/Rotate.h"

#include "platform/core/Entity.h"
#include "platform/core/FieldVisitor.h"
#include "platform/core/Time.h"

void Rotate::Fields(engine::FieldVisitor& v) {
  v("angle", angle);
}

void Rotate::Start() {
  angle = entity()->eulerAngles();
}

void Rotate::Update() {
  angle.y += 100 * engine::Time::deltaTime;
  entity()->SetEulerAngles(angle);
}
