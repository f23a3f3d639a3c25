#pragma once

// Registers every game module's components, button operations, script
// commands and dump sections. Once at start, after the engine's modules.
void RegisterGameModules();
