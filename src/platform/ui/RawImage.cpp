#include "platform/ui/RawImage.h"

#include "platform/core/FieldVisitor.h"
#include "platform/render/RenderDevice.h"
#include "platform/render/RenderTexture.h"
#include "platform/render/Sprite.h"

namespace engine {

void RawImage::Fields(FieldVisitor& v) {
  Graphic::Fields(v);
  v("texture", texture);
  v("picture", picture);
  v("uvPosition", uvPosition);
  v("uvSize", uvSize);
}

void RawImage::Draw(RenderDevice& device, const RectLayout&, const Rect& screen, float alpha) {
  const Color tint = DrawColor(alpha);
  if (tint.a <= 0) return;
  const Texture* tex = texture ? device.GetRenderTarget(*texture)
                               : (picture ? device.GetTexture(*picture) : nullptr);
  if (!tex) {
    // Nothing to show yet: keep the place visible as a rectangle of the colour.
    if (!texture && !picture) device.FillRect(screen, tint);
    return;
  }
  QuadDraw q;
  // Texture y grows downwards; uv y upwards, as a camera's viewport does.
  const float w = float(tex->width), h = float(tex->height);
  q.source = {uvPosition.x * w, (1 - uvPosition.y - uvSize.y) * h, uvSize.x * w, uvSize.y * h};
  q.dest = screen;
  q.tint = tint;
  device.DrawQuad(*tex, q);
}

}  // namespace engine
