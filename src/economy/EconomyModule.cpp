/*
 * Makes the economy components known to the registry, ties button operations to their names and
 * adds the coin section to the automation dump. AnalyticsEvents has no button operations, so it is
 * registered as a component only.
 */
#include "economy/EconomyModule.h"

#include "economy/AdManager.h"
#include "economy/AnalyticsEvents.h"
#include "economy/EconomyAutomation.h"
#include "economy/PremiumItemManager.h"
#include "economy/PremiumShopManager.h"
#include "platform/app/Automation.h"
#include "platform/core/ComponentRegistry.h"

void RegisterEconomyModule() {
  BRUMORA_REGISTER_COMPONENT(AdManager);
  BRUMORA_REGISTER_COMPONENT(AnalyticsEvents);
  BRUMORA_REGISTER_COMPONENT(PremiumItemManager);
  BRUMORA_REGISTER_COMPONENT(PremiumShopManager);

  AdManager::RegisterButtonOperations();
  PremiumItemManager::RegisterButtonOperations();
  PremiumShopManager::RegisterButtonOperations();

  engine::Automation::RegisterDumpSection("coins", &EconomyAutomation::Dump);
}
