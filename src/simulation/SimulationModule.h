#pragma once

// Liquids, plants, the day cycle and torches.
void RegisterSimulationModule();
