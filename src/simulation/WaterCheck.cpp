/*
 * Sweeps the container's children on a repeating timer and destroys those that have no enabled
 * liquid component.
 */
#include "simulation/WaterCheck.h"

#include "platform/core/Entity.h"
#include "platform/core/Scene.h"
#include "simulation/LiquidManager.h"
#include "simulation/MeshSettings.h"

void WaterCheck::Start() {
  InvokeRepeating("CheckWaterBug", 30, 20, [this] { CheckWaterBug(); });
}

void WaterCheck::CheckWaterBug() {
  for (const auto& child : entity()->children()) {
    if (child->destroyPending()) continue;
    const auto* settings = child->GetComponent<MeshSettings>();
    const auto* cell = child->GetComponent<LiquidManager>();
    const bool liveSettings = settings && settings->isActiveAndEnabled();
    const bool liveCell = cell && cell->isActiveAndEnabled();
    // One live component is enough to stay; a disabled one counts as missing. Children already
    // going are passed over above.
    if (!liveSettings && !liveCell) scene()->Destroy(child.get());
  }
}
