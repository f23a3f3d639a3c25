#pragma once

namespace engine {

// Cameras, lights, sprite and mesh renderers, animators, and the asset kinds
// they draw: sprites, materials, animation controllers, render textures.
void RegisterRenderModule();

}  // namespace engine
