/*
 * Registers the render components and a loader for each render asset type, so it has to run before
 * any of them is looked up by the engine's registries.
 */
#include "platform/render/RenderModule.h"

#include "platform/core/ComponentRegistry.h"
#include "platform/core/Resources.h"
#include "platform/render/Animator.h"
#include "platform/render/Camera.h"
#include "platform/render/Light2D.h"
#include "platform/render/Material.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/RenderTexture.h"
#include "platform/render/Sprite.h"
#include "platform/render/SpriteRenderer.h"

namespace engine {

void RegisterRenderModule() {
  BRUMORA_REGISTER_COMPONENT(Animator);
  BRUMORA_REGISTER_COMPONENT(Camera);
  BRUMORA_REGISTER_COMPONENT(Light2D);
  BRUMORA_REGISTER_COMPONENT(MeshRenderer);
  BRUMORA_REGISTER_COMPONENT(SpriteRenderer);

  // The text names the asset kind. Sprite::Load and RenderTexture::Load report failure by
  // returning null and filling in the error string.
  Resources::RegisterLoader<Sprite>("sprite", &Sprite::Load);
  Resources::RegisterLoader<Material>("material", &Material::Load);
  Resources::RegisterLoader<AnimatorController>("animation controller", &AnimatorController::Load);
  Resources::RegisterLoader<RenderTexture>("render texture", &RenderTexture::Load);
}

}  // namespace engine
