/*
 * Eases its entity towards target in LateUpdate; Smooth does the arithmetic, and velocity carries
 * the motion from one frame to the next. Without a target nothing moves and velocity is kept.
 */
#include "camera/SmoothCamera2D.h"

#include <algorithm>

#include "platform/core/Entity.h"
#include "platform/core/FieldVisitor.h"
#include "platform/core/Scene.h"
#include "platform/core/Time.h"
#include "platform/render/Camera.h"

using engine::Vector3;

void SmoothCamera2D::Fields(engine::FieldVisitor& v) {
  v("dampTime", dampTime);
  v("velocity", velocity);
  v("target", target);
}

void SmoothCamera2D::LateUpdate() {
  engine::Entity* followed = target.get();
  if (!followed) return;
  const Vector3 position = entity()->position();
  const Vector3 goal = followed->position();
  Vector3 destination;
  if (auto* camera = GetComponent<engine::Camera>()) {
    // Taking the view's centre at the target's own depth makes goal - centre a slide across the
    // view, not a move towards the target.
    const float depth = camera->WorldToViewportPoint(goal).z;
    const Vector3 centre = camera->ViewportToWorldPoint({0.5f, 0.5f, depth});
    destination = position + (goal - centre);
  } else {
    destination = {goal.x, goal.y, position.z};
  }
  entity()->SetPosition(Smooth(position, destination, velocity, dampTime, engine::Time::deltaTime));
}

Vector3 SmoothCamera2D::Smooth(Vector3 current, Vector3 destination, Vector3& velocity,
                               float smoothTime, float deltaTime) {
  const float omega = 2.0f / std::max(0.0001f, smoothTime);
  const float x = omega * deltaTime;
  // Approximates exp(-x). When deltaTime is 0, e is 1 and temp is zero, so position and velocity
  // come out unchanged.
  const float e = 1.0f / (1.0f + x + 0.48f * x * x + 0.235f * x * x * x);
  const Vector3 change = current - destination;
  const Vector3 temp = (velocity + change * omega) * deltaTime;
  velocity = (velocity - temp * omega) * e;
  Vector3 result = destination + (change + temp) * e;
  const Vector3 ahead = destination - current;
  const Vector3 past = result - destination;
  // A positive dot product means the step passed destination: going from 0 to 10 and landing on 11
  // gives 10 * 1, so the result is set to 10 and the velocity cleared.
  if (ahead.x * past.x + ahead.y * past.y + ahead.z * past.z > 0) {
    result = destination;
    velocity = {};
  }
  return result;
}
