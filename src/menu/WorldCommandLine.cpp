/*
 * Turns the command-line options into the stored world number that the game opens. A new world is
 * made by the menu's own list and creator, so both must be found in the menu scene. A failure at
 * any step returns its message before scene_name is set.
 */
#include "menu/WorldCommandLine.h"

#include "menu/CreateNewWorld.h"
#include "menu/LoadWorldsManager.h"
#include "world/WorldFiles.h"
#include "platform/app/App.h"
#include "platform/core/Scene.h"
#include "platform/storage/PreferenceStore.h"

namespace {

template <class T>
T* FindInScene(engine::Scene& scene) {
  for (const auto& root : scene.roots())
    if (T* c = root->GetComponentInChildren<T>(true)) return c;
  return nullptr;
}

}  // namespace

std::string WorldCommandLine::OpenWorld(const engine::AppOptions& options,
                                        std::string& scene_name) {
  engine::Scene* menu = engine::App::Current() ? engine::App::Current()->scene() : nullptr;
  engine::PreferenceStore* prefs = WorldFiles::Preferences();
  if (!menu || !prefs) return "no menu scene or preference store";
  // Without --world the number is 0; with --new-world the created world's number replaces it.
  int world = options.world.value_or(0);
  if (options.newWorld) {
    LoadWorldsManager* list = FindInScene<LoadWorldsManager>(*menu);
    CreateNewWorld* creator = FindInScene<CreateNewWorld>(*menu);
    if (!list || !creator) return "the menu has no world list or create-world window";
    // The path comes first because the check below reads it; the first-launch step runs only when
    // no list file exists, and before the world is created.
    list->path = WorldFiles::ListPath();
    if (!WorldFiles::Exists(list->path)) list->FirstLaunch();
    world = creator->CreateWorld(*options.newWorld, 0);
    if (world < 0) return "the world could not be created (see the log)";
  }
  prefs->SetInt(WorldFiles::kWorldIndexKey, world);
  // A failed save ends here, since the game would otherwise open whichever world was stored
  // before.
  if (!prefs->Save()) return "the preference store could not be written";
  scene_name = "Brumora";
  return "";
}
