/*
 * Turns a sprite and its entity's transform into textured quads on screen, and into the world
 * rectangle that the picture can cover. Draw gets the texture from the view's device, places one
 * quad around the pivot, and where lights reach it may send four smaller quads instead, each with
 * its own tint. ComputeBounds builds on the same size, scale and pivot, and Draw takes its light
 * test and tint point from bounds(), so a change to the placement in one has to be matched in the
 * other.
 */
#include "platform/render/SpriteRenderer.h"

#include <algorithm>
#include <cmath>

#include "platform/core/FieldVisitor.h"
#include "platform/render/Material.h"
#include "platform/render/QualitySettings.h"
#include "platform/render/RenderDevice.h"
#include "platform/render/RenderView.h"
#include "platform/render/Sprite.h"

namespace engine {

void SpriteRenderer::SetSprite(const Sprite* s) {
  if (s == sprite) return;
  sprite = s;
  if (entity()) ShapeChanged();
}

void SpriteRenderer::Fields(FieldVisitor& v) {
  v("sprite", sprite);
  v("color", color);
  v("flipX", flipX);
  v("flipY", flipY);
  v("sortingOrder", sortingOrder);
  v("material", material);
}

Rect SpriteRenderer::ComputeBounds() const {
  if (!sprite) return Rect{position_.x, position_.y, 0, 0};
  const Vector2 size = sprite->worldSize();
  const float w = size.x * std::fabs(scale_.x), h = size.y * std::fabs(scale_.y);
  const float left = -sprite->pivot.x * w, bottom = -sprite->pivot.y * h;
  if (angle_ == 0) {
    // Flips mirror around the pivot; take the wider reach of the two sides.
    const float reachX = std::max(-left, w + left), reachY = std::max(-bottom, h + bottom);
    // With the pivot in the middle, a flip maps the picture onto itself, so the exact rectangle is
    // enough.
    const bool centred = sprite->pivot == Vector2{0.5f, 0.5f};
    if (centred) return Rect{position_.x + left, position_.y + bottom, w, h};
    // For w = 4 and pivot x 0.25 the picture reaches 1 to the left and 3 to the right; the box
    // spans 3 each way and still holds after SetFlip, which reports no shape change.
    return Rect{position_.x - reachX, position_.y - reachY, 2 * reachX, 2 * reachY};
  }
  // Turned: a circle around the pivot holds every turn of the picture.
  const float r = std::sqrt(std::max(left * left, (w + left) * (w + left)) +
                            std::max(bottom * bottom, (h + bottom) * (h + bottom)));
  // The radius runs to the farthest corner: a centred 6 by 8 picture gives sqrt(9 + 16) = 5, hence
  // a 10 by 10 box.
  return Rect{position_.x - r, position_.y - r, 2 * r, 2 * r};
}

void SpriteRenderer::Draw(const RenderView& view) {
  if (!sprite) return;
  const Sprite* picture = material && material->mainTexture() ? material->mainTexture() : sprite;
  const Texture* texture = view.device->GetTexture(*picture);
  if (!texture) return;
  const Vector2 size = sprite->worldSize();
  const float k = view.pixelsPerUnit;
  const float w = size.x * std::fabs(scale_.x) * k, h = size.y * std::fabs(scale_.y) * k;
  // A negative scale mirrors just as a flip does, so the two together cancel out.
  const bool fx = flipX != (scale_.x < 0), fy = flipY != (scale_.y < 0);
  // The pivot is mirrored with the picture, which keeps it on the entity's position: 0.25 from the
  // left becomes 0.75.
  const float px = fx ? 1 - sprite->pivot.x : sprite->pivot.x;
  const float py = fy ? 1 - sprite->pivot.y : sprite->pivot.y;
  const Vector2 at = view.ToScreen(position_.xy());
  QuadDraw q;
  q.source = sprite->rect;
  // Screen y runs down while the pivot is measured up from the bottom, hence 1 - py here and the
  // negated angle below.
  q.dest = Rect{at.x - px * w, at.y - (1 - py) * h, w, h};
  q.angle = -angle_;
  q.centre = Vector2{px * w, (1 - py) * h};
  q.flipX = fx;
  q.flipY = fy;
  const Rect& b = bounds();
  q.tint = view.Shade(color, material, Vector2{b.x + b.width / 2, b.y + b.height / 2});

  // Near a torch at high quality: each quarter lit at its own centre.
  const int pieces = QualitySettings::lightDivisions();
  const bool lit = !material || material->lit;
  const int sw = int(q.source.width), sh = int(q.source.height);
  // Halving an odd size would drop a row or column of pixels (15 / 2 is 7), and the quarter
  // placement below has no rotation, so these cases stay one quad.
  if (pieces < 2 || !lit || !view.AnyLightReaches(b) || angle_ != 0 || sw % 2 || sh % 2) {
    view.device->DrawQuad(*texture, q);
    return;
  }
  // Back in world units, where y runs up: row j = 0 is the top one, and the light centres step
  // down from here.
  const float left = position_.x - px * w / k, top = position_.y + (1 - py) * h / k;
  QuadDraw part = q;
  part.dest.width = w / 2;
  part.dest.height = h / 2;
  part.source.width = float(sw / 2);
  part.source.height = float(sh / 2);
  for (int j = 0; j < 2; ++j) {
    for (int i = 0; i < 2; ++i) {
      part.dest.x = q.dest.x + float(i) * w / 2;
      part.dest.y = q.dest.y + float(j) * h / 2;
      // A flipped sprite shows the other half of its picture on each side.
      part.source.x = q.source.x + float((fx ? 1 - i : i) * (sw / 2));
      part.source.y = q.source.y + float((fy ? 1 - j : j) * (sh / 2));
      const Vector2 centre{left + (float(i) + 0.5f) * w / k / 2,
                           top - (float(j) + 0.5f) * h / k / 2};
      part.tint = view.Shade(color, material, centre);
      view.device->DrawQuad(*texture, part);
    }
  }
}

}  // namespace engine
