#pragma once

#include "platform/core/Component.h"

namespace engine {
class Sprite;
}

// The older single-world start button. It stores its number under
// "CurrIndex", which nothing reads; the game opens the world of "world_index".
class PlayGame : public engine::Component {
 public:
  int Index = 0;
  const engine::Sprite* emptyProgressBar = nullptr;
  const engine::Sprite* fullProgressBar = nullptr;
  const engine::Sprite* dirt = nullptr;
  bool async = false;

  void Fields(engine::FieldVisitor& v) override;
  void Playgame();
};
