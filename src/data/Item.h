#pragma once

#include <string>

namespace engine {
class Sprite;
}

// Anything a slot can hold. Records are made once when the catalogue loads and
// shared by pointer; nothing changes them afterwards.
class Item {
 public:
  virtual ~Item() = default;

  std::string name;
  const engine::Sprite* icon = nullptr;
  int stackLimit = 64;
};
