/*
 * Shared steps of the placement entities: a subclass picks a template, CreateBlock makes the real
 * block, Placed charges the hand and Finish removes the entity. Loading goes through PlaceLoaded,
 * which asks LoadedBlock and remembers the block and template; SettleLoaded relies on both, so it
 * has to come afterwards.
 */
#include "blocks/SpecialPlacementBlock.h"

#include <memory>

#include "blocks/BlockManager.h"
#include "blocks/BuildManager.h"
#include "inventory/ItemManager.h"
#include "platform/core/ComponentRegistry.h"
#include "platform/core/EntityTemplate.h"
#include "platform/core/Log.h"
#include "platform/core/Scene.h"
#include "platform/physics/Physics2D.h"

void SpecialPlacementBlock::Start() {
  // A placement already handled by placeBlock or PlaceLoaded is pending destruction by now;
  // without this test it would place a second block.
  if (!entity()->destroyPending()) placeBlock(nullptr);
}

engine::Entity* SpecialPlacementBlock::MakeLoaded(const engine::EntityTemplate& tmpl,
                                                  const std::string& name) {
  engine::Entity* block = CreateBlock(&tmpl, name);
  if (!block) return nullptr;
  loaded_ = block;
  loadedTemplate_ = &tmpl;
  return block;
}

engine::Entity* SpecialPlacementBlock::PlaceLoaded() {
  std::string name;
  const engine::EntityTemplate* tmpl = LoadedBlock(name);
  engine::Entity* block = tmpl ? MakeLoaded(*tmpl, name) : nullptr;
  Finish();
  return block;
}

engine::Entity* SpecialPlacementBlock::SettleLoaded() {
  engine::Entity* placed = loaded_.get();
  if (!placed) return nullptr;
  std::string name;
  const engine::EntityTemplate* now = LoadedBlock(name);
  // Templates are compared by pointer: a torch loaded as TorchUp is replaced if its cell now calls
  // for TorchLeft and kept if the answer is still TorchUp.
  if (!now || now == loadedTemplate_) return placed;
  const size_t place = placed->GetSiblingIndex();
  engine::Entity* block = MakeLoaded(*now, name);
  // The old block is destroyed only after its replacement exists, so a failed creation leaves the
  // cell filled.
  if (!block) return placed;
  block->SetSiblingIndex(place);
  placed->scene()->Destroy(placed);
  return block;
}

const engine::EntityTemplate* SpecialPlacementBlock::LoadedBlock(std::string&) const {
  return nullptr;
}

std::optional<std::string> SpecialPlacementBlock::BlockNameOf(const engine::EntityTemplate* tmpl) {
  std::optional<std::string> name = tmpl ? BlockManager::AuthoredBlockName(*tmpl) : std::nullopt;
  // An empty name counts as none, so callers need only test the optional.
  if (name && name->empty()) return std::nullopt;
  return name;
}

engine::Vector2 SpecialPlacementBlock::Cell() const {
  return entity()->position().xy();
}

bool SpecialPlacementBlock::AnyAt(engine::Vector2 point, int layerMask) {
  return engine::Physics2D::OverlapPoint(point, layerMask) != nullptr;
}

engine::Entity* SpecialPlacementBlock::CreateBlock(const engine::EntityTemplate* tmpl,
                                                   const std::string& name) {
  if (!tmpl) {
    engine::Log::Warning(entity()->name(), ": a placement template is missing; nothing placed");
    return nullptr;
  }
  engine::Entity* block =
      engine::Instantiate(*tmpl, entity()->position(), tmpl->rotation(), entity()->parent());
  if (block) block->SetName(name.empty() ? tmpl->root().name : name);
  return block;
}

void SpecialPlacementBlock::Placed(BuildManager* buildManager) {
  // No hand means no item to take, as when Start places the block.
  if (!buildManager) return;
  buildManager->Built();
  if (ItemManager* slot = buildManager->selectedSlot.get()) slot->changeAmount(-1);
}

void SpecialPlacementBlock::Finish() {
  entity()->scene()->Destroy(entity());
}
