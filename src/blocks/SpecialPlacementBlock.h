#pragma once

#include <optional>
#include <string>

#include "platform/core/Component.h"
#include "platform/core/Math.h"

class BuildManager;
namespace engine {
class Entity;
class EntityTemplate;
}  // namespace engine

// A short-lived placement entity for blocks with their own placement rules.
// Building calls placeBlock with the player's hand right after creating it;
// a loaded one places itself on its first frame without a hand (no item is
// taken). Either way the placement entity then goes.
class SpecialPlacementBlock : public engine::Component {
 public:
  virtual void placeBlock(BuildManager* buildManager) = 0;

  void Start() override;

  // The name of the block a template's block component is authored with.
  static std::optional<std::string> BlockNameOf(const engine::EntityTemplate* tmpl);

 protected:
  engine::Vector2 Cell() const;
  static bool AnyAt(engine::Vector2 point, int layerMask);
  // The real block from tmpl in this cell, under this entity's parent; named
  // `name`, or the template's own name when empty.
  engine::Entity* CreateBlock(const engine::EntityTemplate* tmpl, const std::string& name = {});
  // A block of this placement went into the world: the builder's hand gives
  // one item for it.
  static void Placed(BuildManager* buildManager);
  void Finish();
};
