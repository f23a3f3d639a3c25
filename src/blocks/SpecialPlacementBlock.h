#pragma once

#include <optional>
#include <string>

#include "platform/core/Component.h"
#include "platform/core/Math.h"
#include "platform/core/Object.h"

class BuildManager;
namespace engine {
class Entity;
class EntityTemplate;
}  // namespace engine

// A short-lived placement entity for blocks with their own placement rules.
// Building calls placeBlock with the player's hand right after creating it;
// one made without a hand places itself on its first frame (no item is
// taken). Loading a world calls PlaceLoaded instead. Either way the placement
// entity then goes.
class SpecialPlacementBlock : public engine::Component {
 public:
  virtual void placeBlock(BuildManager* buildManager) = 0;

  // Loading a world: the block the file holds, in this cell, made now (so
  // right after this entity among its siblings, keeping the file's order),
  // with no rule of placeBlock asked: those are for the player's taps. This
  // entity goes. Null when this kind places no block (a bucket pours a liquid).
  engine::Entity* PlaceLoaded();
  // Once every block of the file stands: when the block PlaceLoaded made is
  // not the one its cell calls for now (a torch leans on a block that comes
  // later in the file), it is replaced in its place. Returns the block.
  engine::Entity* SettleLoaded();

  void Start() override;

  // The name of the block a template's block component is authored with.
  static std::optional<std::string> BlockNameOf(const engine::EntityTemplate* tmpl);

 protected:
  // The template of the block a loaded placement becomes, and in `name` the
  // entity's name (empty: the template's own); null when there is none.
  virtual const engine::EntityTemplate* LoadedBlock(std::string& name) const;

  engine::Vector2 Cell() const;
  static bool AnyAt(engine::Vector2 point, int layerMask);
  // The real block from tmpl in this cell, under this entity's parent; named
  // `name`, or the template's own name when empty.
  engine::Entity* CreateBlock(const engine::EntityTemplate* tmpl, const std::string& name = {});
  // A block of this placement went into the world: the builder's hand gives
  // one item for it.
  static void Placed(BuildManager* buildManager);
  void Finish();

 private:
  engine::Entity* MakeLoaded(const engine::EntityTemplate& tmpl, const std::string& name);

  engine::Ref<engine::Entity> loaded_;
  const engine::EntityTemplate* loadedTemplate_ = nullptr;
};
