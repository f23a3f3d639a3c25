/*
 * Counts the blocks under the "Blocks" entity by name for the state dump, and adds no section when
 * that entity is absent.
 */
#include "blocks/BlocksAutomation.h"

#include <map>
#include <string>

#include "blocks/BlockManager.h"
#include "data/Block.h"
#include "platform/core/Entity.h"
#include "platform/core/JsonValue.h"
#include "platform/core/Scene.h"

void BlocksAutomation::Dump(const engine::Scene& scene, engine::JsonValue& dump) {
  engine::Entity* container = scene.Find("Blocks");
  if (!container) return;
  // The ordered map lists names alphabetically, so the result does not depend on the order in
  // which blocks were placed.
  std::map<std::string, int> counts;
  for (const auto& child : container->children()) {
    if (child->destroyPending()) continue;  // broken this frame
    const BlockManager* manager = child->GetComponent<BlockManager>();
    // Children without a BlockManager, or whose block is unset, are not counted.
    if (manager && manager->block) ++counts[manager->block->name];
  }
  engine::JsonValue blocks = engine::JsonValue::MakeObject();
  for (const auto& [name, count] : counts) blocks.Set(name, count);
  dump.Set("blocks", std::move(blocks));
}
