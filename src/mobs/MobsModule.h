#pragma once

// Mob health.
void RegisterMobsModule();
