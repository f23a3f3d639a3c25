/*
 * Draws a label as one textured quad: TextCache supplies a texture of the whole text at its
 * on-screen pixel size, and Draw places it unscaled in the rectangle.
 */
#include "platform/ui/Text.h"

#include <cmath>

#include "platform/core/FieldVisitor.h"
#include "platform/render/RenderDevice.h"
#include "platform/ui/RectTransform.h"
#include "platform/render/TextCache.h"

namespace engine {

void Text::Fields(FieldVisitor& v) {
  Graphic::Fields(v);
  v("text", text);
  v("fontSize", fontSize);
  v("alignment", alignment);
  v("wrap", wrap);
}

void Text::Draw(RenderDevice& device, const RectLayout& layout, const Rect& screen, float alpha) {
  const Color tint = DrawColor(alpha);
  if (tint.a <= 0 || text.empty()) return;
  // Drawn at the size it appears, so text stays sharp at every interface scale.
  const int pixels = int(std::lround(float(fontSize) * layout.scale.y));
  // Anchor values run row by row, three to a row: kMiddleRight is 5, so column 2, row 1.
  const int column = int(alignment) % 3, row = int(alignment) / 3;
  // 0 stands for no wrapping, so a rectangle under one pixel wide is raised to 1.
  const int wrapWidth = wrap ? std::max(1, int(std::floor(screen.width))) : 0;
  const Texture* tex = TextCache::Get(device, text, pixels, wrapWidth, TextCache::Align(column));
  if (!tex) return;
  const float w = float(tex->width), h = float(tex->height);
  QuadDraw q;
  // Column 0, 1 or 2 shifts by none, half or all of the spare width: 120 spare pixels give 0, 60
  // or 120.
  q.dest = {screen.x + (screen.width - w) * 0.5f * float(column),
            screen.y + (screen.height - h) * 0.5f * float(row), w, h};
  q.tint = tint;
  device.DrawQuad(*tex, q);
}

}  // namespace engine
