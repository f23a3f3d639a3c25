// The coin balance in the scripted-play dump.

#include "economy/PremiumShopManager.h"
#include "platform/app/Automation.h"
#include "platform/core/JsonValue.h"
#include "platform/core/Scene.h"

namespace {

void DumpCoins(const engine::Scene& scene, engine::JsonValue& dump) {
  const PremiumShopManager* shop = PremiumShopManager::premium_shop_manager.get();
  if (!shop || shop->scene() != &scene) return;
  dump.Set("coins", shop->getCoin_amount());
  if (shop->isOpen()) {
    engine::JsonValue windows =
        dump.Find("windows") ? *dump.Find("windows") : engine::JsonValue::MakeArray();
    windows.Push("shop");
    dump.Set("windows", std::move(windows));
  }
}

[[maybe_unused]] const bool registered = [] {
  engine::Automation::RegisterDumpSection("coins", DumpCoins);
  return true;
}();

}  // namespace
