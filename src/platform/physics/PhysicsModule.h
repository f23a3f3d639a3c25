#pragma once

namespace engine {

// The bodies and colliders.
void RegisterPhysicsModule();

}  // namespace engine
