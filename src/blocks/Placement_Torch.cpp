#include "blocks/Placement_Torch.h"

#include "blocks/BlockManager.h"
#include "blocks/BuildManager.h"
#include "data/Block.h"
#include "data/Item.h"
#include "inventory/ItemManager.h"
#include "platform/core/EntityTemplate.h"
#include "platform/core/FieldVisitor.h"
#include "platform/core/Scene.h"
#include "platform/physics/Collider2D.h"
#include "platform/physics/Physics2D.h"
#include "player/SolidProbe.h"

void Placement_Torch::Fields(engine::FieldVisitor& v) {
  v("TorchUp", TorchUp);
  v("TorchRight", TorchRight);
  v("TorchLeft", TorchLeft);
  v("ground", ground);
}

void Placement_Torch::placeBlock(BuildManager* buildManager) {
  const engine::Vector2 c = Cell();
  const engine::EntityTemplate* chosen = nullptr;
  // A torch leans only on a solid block, never on another torch or a sapling.
  if (SolidProbe::At({c.x, c.y - 0.5f}, ground))
    chosen = TorchUp;
  else if (SolidProbe::At({c.x + 0.5f, c.y}, ground))
    chosen = TorchLeft;  // leaning on the block to its right
  else if (SolidProbe::At({c.x - 0.5f, c.y}, ground))
    chosen = TorchRight;
  if (chosen && CreateBlock(chosen)) Placed(buildManager);
  Finish();
}

const engine::EntityTemplate* Placement_Torch::LoadedBlock(std::string&) const {
  // The way it leans follows what holds it now; a saved torch stands even with nothing there.
  const engine::Vector2 c = Cell();
  if (AnyAt({c.x, c.y - 0.5f}, ground)) return TorchUp;
  if (AnyAt({c.x + 0.5f, c.y}, ground)) return TorchLeft;
  if (AnyAt({c.x - 0.5f, c.y}, ground)) return TorchRight;
  return TorchUp;
}

