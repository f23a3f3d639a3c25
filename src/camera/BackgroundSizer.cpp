/*
 * Rescales the background each frame from the main camera's orthographic size and the screen's
 * aspect, leaving it alone while the sprite or camera is missing.
 */
#include "camera/BackgroundSizer.h"

#include "platform/core/Entity.h"
#include "platform/core/FieldVisitor.h"
#include "platform/render/Camera.h"
#include "platform/render/Screen.h"
#include "platform/render/Sprite.h"
#include "platform/render/SpriteRenderer.h"

void BackgroundSizer::Fields(engine::FieldVisitor& v) {
  v("sr", sr);
}

// After the camera has zoomed and moved this frame.
void BackgroundSizer::LateUpdate() {
  engine::SpriteRenderer* renderer = sr.get();
  engine::Camera* camera = engine::Camera::main();
  if (!renderer || !renderer->sprite || !camera) return;
  const engine::Vector2 size = renderer->sprite->worldSize();
  if (size.x <= 0 || size.y <= 0) return;
  const float s = camera->orthographicSize;
  const float aspect = float(engine::Screen::width) / float(engine::Screen::height);
  // orthographicSize is half the view height: at size 5 and aspect 2 the view is 20 by 10, so a 4
  // by 2 sprite is scaled by 5 both ways.
  const engine::Vector3 scale{2 * s * aspect / size.x, 2 * s / size.y, 1};
  if (!(entity()->localScale() == scale)) entity()->SetLocalScale(scale);
}
