#pragma once

#include "platform/core/Component.h"
#include "platform/core/Object.h"

namespace engine {
class Dropdown;
class InputField;
class Sprite;
struct TextAsset;
}  // namespace engine

// The create-world window: a new list entry and a world file made from the
// built-in starting world.
class CreateNewWorld : public engine::Component {
 public:
  const engine::Sprite* brumoraIcon = nullptr;
  engine::Ref<engine::InputField> world_name_text;
  engine::Ref<engine::Dropdown> gamemode_dropdown;
  engine::Ref<engine::Entity> loadWorldsManager;
  const engine::TextAsset* skyblock_json = nullptr;

  void Fields(engine::FieldVisitor& v) override;
  // Return creates the world as the button does, with what was typed up to
  // and in the same frame.
  void LateUpdate() override;
  // A window closed, however, forgets what was typed in it.
  void OnDisable() override;

  void CreateWorld();
  // The same with a given name and play mode (the command line's --new-world).
  // Returns the new world's number, or -1 when it could not be created.
  int CreateWorld(const std::string& typed_name, int gamemode);
};
