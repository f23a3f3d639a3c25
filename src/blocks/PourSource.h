#pragma once

#include "blocks/BuildManager.h"
#include "inventory/ItemManager.h"
#include "platform/core/Entity.h"
#include "platform/core/EntityTemplate.h"
#include "platform/core/Log.h"
#include "platform/core/Scene.h"

class Item;

// A filled bucket tipped out of the hand: a liquid source named `name` in the
// placement's cell under "Liquids", and an empty bucket back in the same slot.
// Buckets pour only from the hand, never from a loaded placement.
template <class Manager>
void PourSource(engine::Component& placement, const engine::EntityTemplate* tmpl, const char* name,
                const Item* emptyBucket, BuildManager* buildManager) {
  if (!buildManager) {
    engine::Log::Warning(placement.entity()->name(), " is poured only from the hand; left out");
    return;
  }
  if (!tmpl) return;
  engine::Scene* scene = placement.entity()->scene();
  engine::Entity* liquids = scene->Find("Liquids");
  engine::Entity* cell =
      engine::Instantiate(*tmpl, placement.entity()->position(), tmpl->rotation(), liquids, scene);
  if (!cell) return;
  cell->SetName(name);
  if (auto* manager = cell->GetComponent<Manager>()) manager->isSource = true;
  buildManager->Built();
  if (ItemManager* slot = buildManager->selectedSlot.get()) slot->setItem(emptyBucket);
}
