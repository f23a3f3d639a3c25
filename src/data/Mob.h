#pragma once

#include <string>

class Item;
namespace engine {
class EntityTemplate;
}

// A kind of mob, shared by every mob of that kind.
class Mob {
 public:
  virtual ~Mob() = default;

  std::string mob_name;
  const engine::EntityTemplate* mob_prefab = nullptr;
  int healths = 0;
  const Item* drop = nullptr;
};
