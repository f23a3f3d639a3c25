/*
 * Chooses between two stair templates and places the chosen one. From the hand the player's side
 * decides; without a hand, the placement entity's own name is tried first and the player's side is
 * the fallback.
 */
#include "blocks/Placement_Stairs.h"

#include "blocks/BlockManager.h"
#include "blocks/BuildManager.h"
#include "data/Block.h"
#include "data/Item.h"
#include "data/PlayerManager.h"
#include "inventory/ItemManager.h"
#include "platform/core/EntityTemplate.h"
#include "platform/core/FieldVisitor.h"
#include "platform/core/Scene.h"
#include "platform/physics/Collider2D.h"
#include "platform/physics/Physics2D.h"

void Placement_Stairs::Fields(engine::FieldVisitor& v) {
  v("RightStair", RightStair);
  v("LeftStair", LeftStair);
}

void Placement_Stairs::placeBlock(BuildManager* buildManager) {
  const engine::EntityTemplate* chosen = buildManager ? nullptr : SavedFacing();
  if (!chosen) {
    engine::Entity* player = PlayerManager::player.get();
    // With the player at x = 5 and the stairs at 3, the difference is 2 and LeftStair is chosen;
    // an equal x or no player gives RightStair.
    const bool playerRight = player && player->position().x - entity()->position().x > 0;
    chosen = playerRight ? LeftStair : RightStair;
  }
  if (CreateBlock(chosen)) Placed(buildManager);
  Finish();
}

const engine::EntityTemplate* Placement_Stairs::SavedFacing() const {
  // Stairs named for the way they face keep it, wherever the player stands.
  const std::string& saved = entity()->name();
  if (RightStair && RightStair->root().name == saved) return RightStair;
  if (LeftStair && LeftStair->root().name == saved) return LeftStair;
  return nullptr;
}

const engine::EntityTemplate* Placement_Stairs::LoadedBlock(std::string&) const {
  const engine::EntityTemplate* saved = SavedFacing();
  // Loading never looks at the player, so an unrecognised name becomes RightStair.
  return saved ? saved : RightStair;
}

