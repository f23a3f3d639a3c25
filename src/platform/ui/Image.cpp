/*
 * Draws a sprite, or a flat rectangle when none is set, into a screen rectangle that the caller
 * has already laid out. Draw settles tint, fill and sprite first, then ends in one of three ways:
 * a filled rectangle, up to nine quads through DrawSliced, or a single quad. Fields visits the
 * base class's values before its own and leaves out overrideSprite.
 */
#include "platform/ui/Image.h"

#include <algorithm>

#include "platform/core/FieldVisitor.h"
#include "platform/render/RenderDevice.h"
#include "platform/render/Sprite.h"
#include "platform/ui/RectTransform.h"

namespace engine {

void Image::Fields(FieldVisitor& v) {
  Graphic::Fields(v);
  v("sprite", sprite);
  v("imageType", type);
  v("border", border);
  v("borderScale", borderScale);
  v("fillAmount", fillAmount);
  v("preserveAspect", preserveAspect);
}

namespace {

void DrawSliced(RenderDevice& device, const Texture& tex, const Rect& src, const Rect& dst,
                float borderPixels, float borderOnScreen, Color tint) {
  // Half the shorter side is the most a border may take, so the cut lines cannot cross: a 20 by 10
  // source with border 8 gets b = 5, and its middle row, 0 high, is skipped below.
  const float b = std::clamp(borderPixels, 0.0f, std::min(src.width, src.height) / 2);
  const float d = std::clamp(borderOnScreen, 0.0f, std::min(dst.width, dst.height) / 2);
  const float sx[4] = {src.x, src.x + b, src.xMax() - b, src.xMax()};
  const float sy[4] = {src.y, src.y + b, src.yMax() - b, src.yMax()};
  const float dx[4] = {dst.x, dst.x + d, dst.xMax() - d, dst.xMax()};
  const float dy[4] = {dst.y, dst.y + d, dst.yMax() - d, dst.yMax()};
  for (int row = 0; row < 3; ++row)
    for (int col = 0; col < 3; ++col) {
      QuadDraw q;
      q.source = {sx[col], sy[row], sx[col + 1] - sx[col], sy[row + 1] - sy[row]};
      q.dest = {dx[col], dy[row], dx[col + 1] - dx[col], dy[row + 1] - dy[row]};
      q.tint = tint;
      if (q.source.width > 0 && q.source.height > 0) device.DrawQuad(tex, q);
    }
}

}  // namespace

void Image::Draw(RenderDevice& device, const RectLayout& layout, const Rect& screen, float alpha) {
  const Color tint = DrawColor(alpha);
  if (tint.a <= 0) return;
  Rect dst = screen;
  const float fill = std::clamp(fillAmount, 0.0f, 1.0f);
  // Narrowed before the test for a sprite, so plain coloured bars fill as well.
  if (type == Type::kFilled) dst.width *= fill;
  const Sprite* shown = overrideSprite ? overrideSprite : sprite;
  if (!shown) {
    device.FillRect(dst, tint);
    return;
  }
  const Texture* tex = device.GetTexture(*shown);
  if (!tex) return;
  Rect src = shown->rect;
  // A sprite without a usable rect stands for its whole texture.
  if (src.width <= 0 || src.height <= 0) src = {0, 0, float(tex->width), float(tex->height)};
  if (type == Type::kSliced) {
    // Picture pixels times canvas units per pixel times screen pixels per unit: 4 * 3 * 2 gives 24
    // on screen. The x scale serves both axes, keeping corners square.
    DrawSliced(device, *tex, src, dst, border, border * borderScale * layout.scale.x, tint);
    return;
  }
  // Cut by the same fraction as dst, so the picture is cropped and not squeezed.
  if (type == Type::kFilled) src.width *= fill;
  if (preserveAspect && type == Type::kSimple && src.width > 0 && src.height > 0) {
    // The smaller ratio fits both sides: a 100 by 50 source in a 200 by 200 area gives k = 2,
    // drawn 200 by 100 and 50 down.
    const float k = std::min(dst.width / src.width, dst.height / src.height);
    const float w = src.width * k, h = src.height * k;
    dst = {dst.x + (dst.width - w) / 2, dst.y + (dst.height - h) / 2, w, h};
  }
  QuadDraw q;
  q.source = src;
  q.dest = dst;
  q.tint = tint;
  device.DrawQuad(*tex, q);
}

}  // namespace engine
