/*
 * Renames or removes one entry of the world list. OpenSettings remembers the world's name and
 * number; SaveWorld and DeleteWorld then read the list afresh, change the entry with that number,
 * write the list back, reload the menu's rows and close the window. Without a list manager both
 * return at once and the window stays open.
 */
#include "menu/WorldSettingsManager.h"

#include <algorithm>

#include "menu/LoadWorldsManager.h"
#include "world/WorldNotices.h"
#include "platform/core/Entity.h"
#include "platform/core/FieldVisitor.h"
#include "platform/ui/InputField.h"
#include "platform/ui/Text.h"

void WorldSettingsManager::Fields(engine::FieldVisitor& v) {
  v("world_name", world_name);
  v("world_index", world_index);
  v("header_text", header_text);
  v("world_name_input", world_name_input);
  v("confirmation_text", confirmation_text);
  v("confirmation_window", confirmation_window);
  v("load_worlds_manager", load_worlds_manager);
}

void WorldSettingsManager::OpenSettings(const std::string& world_name_, int world_index_) {
  // The later button calls act on the world remembered here, so this has to run before them.
  world_name = world_name_;
  world_index = world_index_;
  if (header_text) header_text->text = "'" + world_name + "' Settings";
  if (confirmation_text) confirmation_text->text = "World '" + world_name + "' will be deleted.";
  if (world_name_input) world_name_input->SetText(world_name);
  // Each opening starts without the confirmation, whatever state it was left in.
  if (confirmation_window) confirmation_window->SetActive(false);
  entity()->SetActive(true);
}

void WorldSettingsManager::OpenConfirmationWindow() {
  if (confirmation_window) confirmation_window->SetActive(true);
}

void WorldSettingsManager::DeleteWorld() {
  LoadWorldsManager* manager = load_worlds_manager.get();
  if (!manager) return;
  WorldJSONformList list = manager->GetWorldsData();
  auto& worlds = *list.Worlds;
  // Only the entry goes: the world file stays, and its number is never reused.
  auto it = std::find_if(worlds.begin(), worlds.end(),
                         [&](const WorldJSONform& w) { return w.world_index == world_index; });
  if (it != worlds.end()) worlds.erase(it);
  manager->SaveWorldsData(list);
  manager->LoadWorlds();
  // Uses the name remembered at opening, as the entry itself is already gone.
  WorldNotices::ShowPopup("World '" + world_name + "' has been deleted.");
  CloseWindows();
}

void WorldSettingsManager::SaveWorld() {
  LoadWorldsManager* manager = load_worlds_manager.get();
  if (!manager) return;
  WorldJSONformList list = manager->GetWorldsData();
  const std::string typed = world_name_input ? world_name_input->text() : std::string();
  // Matches by number, because two worlds may be given the same name. An empty name, or a missing
  // input field, gives "NoName World"; a name of spaces is kept as typed.
  for (WorldJSONform& w : *list.Worlds)
    if (w.world_index == world_index) w.Name = typed.empty() ? "NoName World" : typed;
  manager->SaveWorldsData(list);
  manager->LoadWorlds();
  WorldNotices::ShowPopup("Settings have been saved");
  CloseWindows();
}

void WorldSettingsManager::CloseWindows() {
  // The confirmation is hidden through its own entity, so it does not reappear with the next
  // opening.
  if (confirmation_window) confirmation_window->SetActive(false);
  entity()->SetActive(false);
}
