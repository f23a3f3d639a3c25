/*
 * Writes the coin balance and the open shop window into a dump, if the registered shop belongs to
 * the dumped scene.
 */
#include "economy/EconomyAutomation.h"

#include "economy/PremiumShopManager.h"
#include "platform/core/Scene.h"

void EconomyAutomation::Dump(const engine::Scene& scene, engine::JsonValue& dump) {
  const PremiumShopManager* shop = PremiumShopManager::premium_shop_manager.get();
  if (!shop || shop->scene() != &scene) return;
  dump.Set("coins", shop->getCoin_amount());
  if (shop->isOpen()) {
    // Extends a list already in the dump instead of replacing it.
    engine::JsonValue windows =
        dump.Find("windows") ? *dump.Find("windows") : engine::JsonValue::MakeArray();
    windows.Push("shop");
    dump.Set("windows", std::move(windows));
  }
}
