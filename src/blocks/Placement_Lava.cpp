/*
 * Pours a lava source through PourSource, then removes the placement entity even if nothing was
 * poured. LoadedBlock is not overridden, so PlaceLoaded returns null for this kind.
 */
#include "blocks/Placement_Lava.h"

#include "blocks/BlockManager.h"
#include "blocks/BuildManager.h"
#include "blocks/LiquidCell.h"
#include "blocks/PourSource.h"
#include "data/Block.h"
#include "data/Item.h"
#include "inventory/ItemManager.h"
#include "platform/core/EntityTemplate.h"
#include "platform/core/FieldVisitor.h"
#include "platform/core/Scene.h"
#include "platform/physics/Collider2D.h"
#include "platform/physics/Physics2D.h"

void Placement_Lava::Fields(engine::FieldVisitor& v) {
  v("Lava", Lava);
  v("empty_Bucket", empty_Bucket);
}

void Placement_Lava::placeBlock(BuildManager* buildManager) {
  PourSource<LiquidCell>(*this, Lava, "Lava", empty_Bucket, buildManager);
  Finish();
}
