#include "menu/CreateNewWorld.h"

#include "menu/LoadWorldsManager.h"
#include "world/WorldFiles.h"
#include "world/WorldNotices.h"
#include "platform/core/ComponentRegistry.h"
#include "platform/core/Entity.h"
#include "platform/core/FieldVisitor.h"
#include "platform/core/Log.h"
#include "platform/core/Resources.h"
#include "platform/input/Input.h"
#include "platform/render/Sprite.h"
#include "platform/ui/ButtonAction.h"
#include "platform/ui/Dropdown.h"
#include "platform/ui/InputField.h"

BRUMORA_COMPONENT(CreateNewWorld)

namespace {
// CreateWorld has overloads: the button calls the one that reads the window.
[[maybe_unused]] const bool create_world_button = [] {
  engine::ButtonAction::RegisterOperation("CreateNewWorld.CreateWorld", [](engine::Entity& e) {
    auto* c = e.GetComponent<CreateNewWorld>();
    if (c) c->CreateWorld();
    return c != nullptr;
  });
  return true;
}();
}  // namespace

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
  if (manager->path.empty()) manager->path = WorldFiles::ListPath();
  WorldJSONformList list = manager->GetWorldsData();
  int n = list.worldIndex;
  // A file left by a list that was lost or replaced is never written over.
  while (WorldFiles::Exists(WorldFiles::WorldPath(n))) ++n;

  WorldJSONform entry;
  entry.Name = typed_name.empty() ? std::string("New World") : typed_name;
  entry.world_index = n;
  entry.gamemode = gamemode;
  // The world file first: a list entry must never name a world that is not there.
  if (!WorldFiles::WriteText(WorldFiles::WorldPath(n), skyblock_json->text)) return -1;
  list.worldIndex = n + 1;
  list.Worlds->push_back(entry);
  if (!manager->SaveWorldsData(list)) return -1;
  manager->LoadWorlds();
  engine::Log::Info("Created world");
  WorldNotices::ShowPopup("World '" + *entry.Name + "' has been created!", brumoraIcon);

  if (world_name_text) world_name_text->SetText("");
  if (gamemode_dropdown) gamemode_dropdown->SetValue(0);
  entity()->SetActive(false);
  return n;
}
