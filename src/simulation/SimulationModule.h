#pragma once

// Liquids and the day cycle.
void RegisterSimulationModule();
