/*
 * Maps points between world, viewport and screen for a flat view centred on the entity, and finds
 * the main camera. Screen conversions go through viewport space, and each pair of conversions
 * undoes the other. A camera is listed in the scene's RenderRegistry from Awake to OnDestroy,
 * which is where main looks for it.
 */
#include "platform/render/Camera.h"

#include "platform/core/FieldVisitor.h"
#include "platform/core/Scene.h"
#include "platform/render/RenderRegistry.h"
#include "platform/render/RenderTexture.h"
#include "platform/render/Screen.h"

namespace engine {

// Null when there is no active scene, no registry or no match.
Camera* Camera::main() {
  Scene* scene = Scene::Active();
  auto* registry = scene ? scene->FindService<RenderRegistry>() : nullptr;
  if (!registry) return nullptr;
  for (Camera* c : registry->cameras())
    if (c->isActiveAndEnabled() && c->entity()->CompareTag("MainCamera")) return c;
  return nullptr;
}

int Camera::pixelWidth() const {
  return targetTexture ? targetTexture->width : Screen::width;
}

int Camera::pixelHeight() const {
  return targetTexture ? targetTexture->height : Screen::height;
}

// h and w are half extents: size 5 on 1920 x 1080 shows about 17.78 by 10 units.
Rect Camera::ViewRect() const {
  const Vector3 c = entity()->position();
  const float h = size(), w = h * aspect();
  return Rect{c.x - w, c.y - h, 2 * w, 2 * h};
}

Vector3 Camera::WorldToViewportPoint(Vector3 p) const {
  const Vector3 c = entity()->position();
  const float h = size(), w = h * aspect();
  return {(p.x - c.x) / (2 * w) + 0.5f, (p.y - c.y) / (2 * h) + 0.5f, p.z - c.z};
}

Vector3 Camera::ViewportToWorldPoint(Vector3 v) const {
  const Vector3 c = entity()->position();
  const float h = size(), w = h * aspect();
  return {c.x + (v.x - 0.5f) * 2 * w, c.y + (v.y - 0.5f) * 2 * h, c.z + v.z};
}

Vector3 Camera::WorldToScreenPoint(Vector3 p) const {
  const Vector3 v = WorldToViewportPoint(p);
  // Viewport y runs up and screen y down, hence the flip.
  return {v.x * float(pixelWidth()), (1 - v.y) * float(pixelHeight()), v.z};
}

Vector3 Camera::ScreenToWorldPoint(Vector3 s) const {
  return ViewportToWorldPoint({s.x / float(pixelWidth()), 1 - s.y / float(pixelHeight()), s.z});
}

void Camera::Fields(FieldVisitor& v) {
  v("orthographicSize", orthographicSize);
  v("depth", depth);
  v("backgroundColor", backgroundColor);
  v("targetTexture", targetTexture);
}

void Camera::Awake() {
  scene()->Service<RenderRegistry>().Add(this);
}

void Camera::OnDestroy() {
  // FindService may give null; then there is no list to leave.
  if (auto* r = scene()->FindService<RenderRegistry>()) r->Remove(this);
}

}  // namespace engine
