#pragma once

#include <vector>

#include "platform/core/Object.h"

namespace engine {
class Image;
class Sprite;
}  // namespace engine

// Hearts and food icons alike: two points to an icon, the odd point a half.
// Every icon is blanked first; nothing more is drawn for points of 0 or less.
void DrawIconRow(const std::vector<engine::Ref<engine::Image>>& icons, int points,
                 const engine::Sprite* full, const engine::Sprite* half,
                 const engine::Sprite* blank);
// Only blanks the row.
void BlankIconRow(const std::vector<engine::Ref<engine::Image>>& icons,
                  const engine::Sprite* blank);
