#pragma once

#include <string>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Object.h"
#include "ui/PopUpData.h"

namespace engine {
class Image;
class Sprite;
class Text;
}  // namespace engine

// Short notices to the player: a panel slides in from the side, rests, slides
// back out; notices posted meanwhile wait their turn, first in first out.
class PopupManager : public engine::Component {
 public:
  // The last one created wins, unlike the other registrations.
  static inline engine::Ref<PopupManager> popup_manager;

  engine::Ref<engine::Entity> Popup;
  engine::Ref<engine::Text> popup_text;
  engine::Ref<engine::Image> popup_image;
  const engine::Sprite* blank = nullptr;

  static constexpr float from_position = -175;
  static constexpr float to_position = 175;
  static constexpr float rolling_duration = 1;
  static constexpr float showing_duration = 2;

  std::vector<PopUpData> popup_list;
  bool is_showing = false;
  bool has_rolled_out = false;
  bool has_showed = false;
  bool has_rolled_in = false;
  float timer = 0;
  float t = 0;

  void Fields(engine::FieldVisitor& v) override;
  void Awake() override;
  void Update() override;

  // Queue a notice; it shows from the next frame on. No sprite: the blank one.
  void ShowPopup(const std::string& text, const engine::Sprite* sprite);
  void ShowPopup(const std::string& text);

  // Smooth start and stop: 6s^5 - 15s^4 + 10s^3, clamped to [0, 1].
  static float Ease(float s);
  // Every notice text queued or shown since the program started, in order
  // (message boxes too).
  static const std::vector<std::string>& history();

 private:
  void Slide(float from, float to);
};
