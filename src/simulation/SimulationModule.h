#pragma once

// Plants, the day cycle and torches.
void RegisterSimulationModule();
