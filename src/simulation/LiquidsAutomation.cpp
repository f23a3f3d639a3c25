/*
 * Writes the state of the live liquid cells under the "Liquids" entity into the caller's dump,
 * reading the cells without changing them.
 */
#include "simulation/LiquidsAutomation.h"

#include "platform/core/Entity.h"
#include "platform/core/Scene.h"
#include "simulation/LiquidManager.h"

void LiquidsAutomation::Dump(const engine::Scene& scene, engine::JsonValue& dump) {
  engine::Entity* container = scene.Find("Liquids");
  // The "liquids" key is then left unset, whereas a container without cells gives an empty array.
  if (!container) return;
  engine::JsonValue cells = engine::JsonValue::MakeArray();
  for (const auto& child : container->children()) {
    // Asking for the base class finds both kinds; children without it are skipped.
    const auto* cell = child->GetComponent<LiquidManager>();
    if (!cell || child->destroyPending()) continue;  // drained or scooped this frame
    const engine::Vector3 p = child->position();
    engine::JsonValue c = engine::JsonValue::MakeObject();
    c.Set("name", child->name());
    c.Set("x", p.x);
    c.Set("y", p.y);
    c.Set("is_source", cell->isSource);
    c.Set("index", cell->liquidIndex);
    c.Set("direction", cell->direction);
    cells.Push(std::move(c));
  }
  dump.Set("liquids", std::move(cells));
}
