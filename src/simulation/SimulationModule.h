#pragma once

// The day cycle.
void RegisterSimulationModule();
