/*
 * Declares the settings window, whose save and delete act on the world given to the last
 * OpenSettings call.
 */
#pragma once

#include <string>

#include "platform/core/Component.h"
#include "platform/core/Object.h"

namespace engine {
class InputField;
class Text;
}  // namespace engine
class LoadWorldsManager;

// The window that renames or deletes one world, found by its number.
class WorldSettingsManager : public engine::Component {
 public:
  // The name at opening, used in the texts and the delete popup; SaveWorld does not update it.
  std::string world_name;
  // Selects the list entry that SaveWorld and DeleteWorld change.
  int world_index = 0;
  engine::Ref<engine::Text> header_text;
  engine::Ref<engine::InputField> world_name_input;
  engine::Ref<engine::Text> confirmation_text;
  engine::Ref<engine::Entity> confirmation_window;
  engine::Ref<LoadWorldsManager> load_worlds_manager;

  void Fields(engine::FieldVisitor& v) override;

  void OpenSettings(const std::string& world_name, int world_index);
  void OpenConfirmationWindow();
  void DeleteWorld();
  void SaveWorld();

 private:
  void CloseWindows();
};
