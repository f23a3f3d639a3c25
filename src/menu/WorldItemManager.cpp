/*
 * Fills one row of the world list and answers its buttons. The row's number ties it to a world:
 * PlayGame stores it for the game scene, and OpenSettings passes it with the displayed name to the
 * settings window.
 */
#include "menu/WorldItemManager.h"

#include "menu/MenuComponents.h"
#include "menu/SceneLoadingScreen.h"
#include "world/WorldFiles.h"
#include "menu/WorldSettingsManager.h"
#include "platform/core/FieldVisitor.h"
#include "platform/render/Sprite.h"
#include "platform/storage/PreferenceStore.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

void WorldItemManager::Fields(engine::FieldVisitor& v) {
  v("icon_image", icon_image);
  v("world_name_text", world_name_text);
  v("emptyProgressBar", emptyProgressBar);
  v("fullProgressBar", fullProgressBar);
  v("dirt", dirt);
  v("world_index", world_index);
  v("gamemode", gamemode);
}

void WorldItemManager::SetValues(const std::string& world_name, const engine::Sprite* icon,
                                 int world_index_, int gamemode_) {
  SetWorldName(world_name);
  SetIcon(icon);
  world_index = world_index_;
  gamemode = gamemode_;
}

void WorldItemManager::SetWorldName(const std::string& world_name) {
  // The label is the row's only copy of the name; OpenSettings reads it back from here.
  if (world_name_text) world_name_text->text = world_name;
}

void WorldItemManager::SetIcon(const engine::Sprite* icon) {
  if (icon_image) icon_image->sprite = icon;
}

void WorldItemManager::OpenSettings() {
  MenuComponents* menu = MenuComponents::menu_components.get();
  // The window is reached through the shared MenuComponents; if a link on the way is missing, the
  // click does nothing.
  if (!menu || !menu->Settings) return;
  if (auto* settings = menu->Settings->GetComponent<WorldSettingsManager>())
    settings->OpenSettings(world_name_text ? world_name_text->text : std::string(), world_index);
}

void WorldItemManager::PlayGame() {
  // Ignores clicks once a load has started. If no app could take the load, async stays false and
  // the button still works.
  if (async) return;
  if (engine::PreferenceStore* prefs = WorldFiles::Preferences()) {
    // Stored before the load is requested, so the number is in place when the game scene comes up.
    prefs->SetInt(WorldFiles::kWorldIndexKey, world_index);
    prefs->Save();
  }
  async = StartGameSceneLoad(dirt, emptyProgressBar, fullProgressBar);
}
