/*
 * Draws a row of icons from a point count; SetIcon ignores indexes outside the row and missing
 * images, so callers need no range checks.
 */
#include "player/IconRow.h"

#include "platform/ui/Image.h"

namespace {
void SetIcon(const std::vector<engine::Ref<engine::Image>>& icons, int index,
             const engine::Sprite* sprite) {
  if (index < 0 || index >= int(icons.size())) return;  // stored values above the ceiling
  if (engine::Image* icon = icons[size_t(index)].get()) icon->sprite = sprite;
}
}  // namespace

void BlankIconRow(const std::vector<engine::Ref<engine::Image>>& icons,
                  const engine::Sprite* blank) {
  for (size_t i = 0; i < icons.size(); ++i) SetIcon(icons, int(i), blank);
}

void DrawIconRow(const std::vector<engine::Ref<engine::Image>>& icons, int points,
                 const engine::Sprite* full, const engine::Sprite* half,
                 const engine::Sprite* blank) {
  BlankIconRow(icons, blank);
  int i = 0;
  for (; i < points; i += 2) SetIcon(icons, i / 2, full);
  // For 7 points the loop fills icons 0 to 3 and ends at i = 8, so icon 3 is redrawn as the half;
  // 6 points end at i = 6 with no half.
  if (i > points) SetIcon(icons, i / 2 - 1, half);
}
