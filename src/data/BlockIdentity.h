#pragma once

#include <optional>
#include <string>

#include "platform/core/Component.h"

class Block;
namespace engine {
class EntityTemplate;
}

// What a block entity is: the catalogue block it stands for. BlockManager (in
// blocks/) is the one component of the game that says so; the catalogue's
// checks and the player, below blocks, see placed blocks through this.
class BlockIdentity : public engine::Component {
 public:
  const Block* block = nullptr;

  // The block a template's block component is set to, read from its data without
  // building it: nullopt when the template has no block component, "" when
  // that component names no block.
  static std::optional<std::string> AuthoredBlockName(const engine::EntityTemplate& tmpl);
};
