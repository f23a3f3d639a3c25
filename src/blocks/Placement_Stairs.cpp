#include "blocks/Placement_Stairs.h"

#include "blocks/BlockManager.h"
#include "blocks/BuildManager.h"
#include "data/Block.h"
#include "data/Item.h"
#include "data/PlayerManager.h"
#include "inventory/ItemManager.h"
#include "platform/core/ComponentRegistry.h"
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
  const engine::EntityTemplate* chosen = nullptr;
  if (!buildManager) {
    // Loaded stairs keep the way they were saved facing, wherever the player stands.
    const std::string& saved = entity()->name();
    if (LeftStair && LeftStair->root().name == saved) chosen = LeftStair;
    if (RightStair && RightStair->root().name == saved) chosen = RightStair;
  }
  if (!chosen) {
    engine::Entity* player = PlayerManager::player.get();
    const bool playerRight = player && player->position().x - entity()->position().x > 0;
    chosen = playerRight ? LeftStair : RightStair;
  }
  if (CreateBlock(chosen)) Placed(buildManager);
  Finish();
}

BRUMORA_COMPONENT(Placement_Stairs)
