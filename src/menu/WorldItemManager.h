#pragma once

#include <string>

#include "platform/core/Component.h"
#include "platform/core/Object.h"

namespace engine {
class Image;
class Sprite;
class Text;
}  // namespace engine

// One entry of the menu's world list: icon, name, play and settings buttons.
class WorldItemManager : public engine::Component {
 public:
  engine::Ref<engine::Image> icon_image;
  engine::Ref<engine::Text> world_name_text;
  const engine::Sprite* emptyProgressBar = nullptr;
  const engine::Sprite* fullProgressBar = nullptr;
  const engine::Sprite* dirt = nullptr;
  int world_index = 0;
  int gamemode = 0;
  // Set while the game scene loads.
  bool async = false;

  void Fields(engine::FieldVisitor& v) override;

  void SetValues(const std::string& world_name, const engine::Sprite* icon, int world_index,
                 int gamemode);
  void SetWorldName(const std::string& world_name);
  void SetIcon(const engine::Sprite* icon);
  void OpenSettings();
  void PlayGame();
};
