#pragma once

#include "platform/core/Component.h"
#include "platform/core/Object.h"

namespace engine {
class Image;
class Sprite;
}  // namespace engine

// The screen shown while the game scene loads: the background over the whole
// screen and a 300 x 15 progress bar whose top-left corner is at the screen's
// centre moved 150 pixels left (screen pixels, origin top left). Laid out
// again each frame, so it follows the screen size and the load's progress.
class SceneLoadingScreen : public engine::Component {
 public:
  engine::Ref<engine::Image> background;
  engine::Ref<engine::Image> progressBack;
  engine::Ref<engine::Image> progressFill;

  void Fields(engine::FieldVisitor& v) override;
  void LateUpdate() override;

  // Shows the template "Prefabs/Menu/LoadingScreen" with these pictures.
  static SceneLoadingScreen* Show(const engine::Sprite* dirt, const engine::Sprite* empty_bar,
                                  const engine::Sprite* full_bar);
  void Layout(float progress);
};

// Stores nothing itself: starts loading "Brumora" behind the loading screen.
// False when no app runs (nothing to load the scene with).
bool StartGameSceneLoad(const engine::Sprite* dirt, const engine::Sprite* empty_bar,
                        const engine::Sprite* full_bar);
