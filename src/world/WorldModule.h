#pragma once

// Loading and saving the world in the game scene.
void RegisterWorldModule();
