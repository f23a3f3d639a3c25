/*
 * Creates a world in two writes, first the starting world's text to a new file and then an entry
 * in the world list, and removes the file again if the second write fails. The Return key and the
 * button use the overload without arguments, which reads the window's fields and passes them on.
 * The other overload does the work through the LoadWorldsManager on the referenced entity and
 * reports failure with -1.
 */
#include "menu/CreateNewWorld.h"

#include "menu/LoadWorldsManager.h"
#include "world/WorldFiles.h"
#include "world/WorldNotices.h"
#include "platform/core/Entity.h"
#include "platform/core/FieldVisitor.h"
#include "platform/core/Log.h"
#include "platform/core/Resources.h"
#include "platform/input/Input.h"
#include "platform/render/Sprite.h"
#include "platform/ui/Dropdown.h"
#include "platform/ui/InputField.h"

void CreateNewWorld::Fields(engine::FieldVisitor& v) {
  v("brumoraIcon", brumoraIcon);
  v("world_name_text", world_name_text);
  v("gamemode_dropdown", gamemode_dropdown);
  v("loadWorldsManager", loadWorldsManager);
  v("skyblock_json", skyblock_json);
}

void CreateNewWorld::LateUpdate() {
  if (engine::Input::GetKeyDown("Return") || engine::Input::GetKeyDown("Keypad Enter"))
    CreateWorld();
}

void CreateNewWorld::OnDisable() {
  if (world_name_text) world_name_text->SetText("");
  if (gamemode_dropdown) gamemode_dropdown->SetValue(0);
}

void CreateNewWorld::CreateWorld() {
  CreateWorld(world_name_text ? world_name_text->text() : std::string(),
              gamemode_dropdown ? gamemode_dropdown->value() : 0);
}

int CreateNewWorld::CreateWorld(const std::string& typed_name, int gamemode) {
  engine::Log::Info("creating a new world");
  LoadWorldsManager* manager =
      loadWorldsManager ? loadWorldsManager->GetComponent<LoadWorldsManager>() : nullptr;
  if (!manager) {
    engine::Log::Error("cannot create a world: no world list in this scene");
    return -1;
  }
  if (!skyblock_json) {
    engine::Log::Error("cannot create a world: the starting world is missing");
    return -1;
  }
  // The manager sets its path in Start, which may not have run yet; the list is read and saved
  // through that path.
  if (manager->path.empty()) manager->path = WorldFiles::ListPath();
  // Read afresh from the file, so that the save below keeps every entry already in it.
  WorldJSONformList list = manager->GetWorldsData();
  WorldJSONform entry;
  entry.Name = typed_name.empty() ? std::string("New World") : typed_name;
  entry.gamemode = gamemode;
  // Never a number in use, nor a file left by a list that was lost or replaced.
  const std::optional<int> number = WorldFiles::FreeWorldNumber(list);
  if (!number) {
    engine::Log::Error("cannot create a world: every world number has been given out");
    WorldNotices::ShowWorldNotCreated(*entry.Name, "every world number has been used");
    return -1;
  }
  const int n = *number;
  entry.world_index = n;
  // The world file first: a list entry must never name a world that is not there.
  const std::string file = WorldFiles::WorldPath(n);
  std::string reason;
  if (!WorldFiles::WriteText(file, skyblock_json->text, &reason)) {
    WorldNotices::ShowWorldNotCreated(*entry.Name, reason);
    return -1;
  }
  // The counter moves past the number just given: creating world 7 leaves it at 8.
  list.worldIndex = n + 1;
  // Worlds can be dereferenced because GetWorldsData returns a list with it set, whether read or
  // rebuilt.
  list.Worlds->push_back(entry);
  if (!manager->SaveWorldsData(list, &reason)) {
    // No list entry names it: the file would only be in the way.
    WorldFiles::Remove(file);
    WorldNotices::ShowWorldNotCreated(*entry.Name, reason);
    return -1;
  }
  // Builds the visible entries again from the saved file, which now includes the new world.
  manager->LoadWorlds();
  engine::Log::Info("Created world");
  WorldNotices::ShowPopup("World '" + *entry.Name + "' has been created!", brumoraIcon);

  if (world_name_text) world_name_text->SetText("");
  if (gamemode_dropdown) gamemode_dropdown->SetValue(0);
  entity()->SetActive(false);
  return n;
}
