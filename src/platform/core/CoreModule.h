#pragma once

namespace engine {

// The core's asset kinds: text files and entity templates.
void RegisterCoreModule();

}  // namespace engine
