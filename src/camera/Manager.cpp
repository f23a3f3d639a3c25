/*
 * Steps the main camera's size and position by whole units. Each operation looks the main camera
 * up afresh and does nothing when there is none, and the four directions share Move.
 */
#include "camera/Manager.h"

#include "platform/core/Entity.h"
#include "platform/core/FieldVisitor.h"
#include "platform/render/Camera.h"

void Manager::Fields(engine::FieldVisitor& v) {
  v("maxZoom", maxZoom);
  v("minZoom", minZoom);
  v("maxMove", maxMove);
}

void Manager::ZoomIn() {
  engine::Camera* camera = engine::Camera::main();
  // The size is tested before the step: with minZoom 1, a size of 1.5 goes to 0.5 and then stays.
  if (camera && camera->orthographicSize > minZoom) camera->orthographicSize -= 1;
}

void Manager::ZoomOut() {
  engine::Camera* camera = engine::Camera::main();
  if (camera && camera->orthographicSize < maxZoom) camera->orthographicSize += 1;
}

// Each move checks the bound before stepping and puts the camera back at z -10.
void Manager::Move(float dx, float dy) {
  engine::Camera* camera = engine::Camera::main();
  if (!camera) return;
  engine::Vector3 p = camera->entity()->position();
  // With maxMove 15, x = 14.5 still steps to 15.5 and then stops, while the way back stays open.
  if (dx > 0 && p.x < maxMove) p.x += dx;
  if (dx < 0 && p.x > -maxMove) p.x += dx;
  if (dy > 0 && p.y < maxMove) p.y += dy;
  if (dy < 0 && p.y > -maxMove) p.y += dy;
  p.z = -10;
  camera->entity()->SetPosition(p);
}

void Manager::Up() {
  Move(0, 1);
}
void Manager::Down() {
  Move(0, -1);
}
void Manager::Right() {
  Move(1, 0);
}
void Manager::Left() {
  Move(-1, 0);
}
