#pragma once

// Slots, the hot bar, dropped items and the inventory window.
void RegisterInventoryModule();
