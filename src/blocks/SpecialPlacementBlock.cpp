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

namespace {

const engine::JsonValue* BlockField(const engine::TemplateNode& node) {
  for (const auto& data : node.components) {
    if (!data.type) continue;
    std::unique_ptr<engine::Component> probe = data.type->Create();
    if (!dynamic_cast<BlockManager*>(probe.get())) continue;
    if (const engine::JsonValue* v = data.fields.Find("block")) return v;
  }
  return node.base ? BlockField(node.base->root()) : nullptr;
}

}  // namespace

void SpecialPlacementBlock::Start() {
  if (!entity()->destroyPending()) placeBlock(nullptr);
}

std::optional<std::string> SpecialPlacementBlock::BlockNameOf(const engine::EntityTemplate* tmpl) {
  const engine::JsonValue* field = tmpl ? BlockField(tmpl->root()) : nullptr;
  if (!field || !field->IsString()) return std::nullopt;
  return field->AsString();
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

void SpecialPlacementBlock::TakeItem(BuildManager* buildManager) {
  if (!buildManager) return;
  if (ItemManager* slot = buildManager->selectedSlot.get()) slot->changeAmount(-1);
}

void SpecialPlacementBlock::Finish() {
  entity()->scene()->Destroy(entity());
}
