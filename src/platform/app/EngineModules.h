#pragma once

namespace engine {

// Registers every engine module's components and asset kinds. Once at start,
// before anything loads; the game registers its own modules after it.
void RegisterEngineModules();

}  // namespace engine
