#pragma once

// Coins, the shop, rewarded videos and the usage event.
void RegisterEconomyModule();
