/*
 * Keeps the world list file and builds the visible entries from it. LoadWorlds clears the entries,
 * then reads the file through GetWorldsData and makes an entry for each world. When there is no
 * file, FirstLaunch writes an empty list, translates an older save if the preferences hold one,
 * and calls LoadWorlds again. A list that cannot be read is rebuilt from the numbered world files
 * in its folder. These steps all work on path, which Start sets first.
 */
#include "menu/LoadWorldsManager.h"

#include <dirent.h>

#include <algorithm>
#include <climits>

#include "world/OldJsonTranslator.h"
#include "world/WorldFiles.h"
#include "world/WorldFormat.h"
#include "menu/WorldItemManager.h"
#include "platform/core/EntityTemplate.h"
#include "platform/core/FieldVisitor.h"
#include "platform/core/Log.h"
#include "platform/core/Scene.h"
#include "platform/render/Sprite.h"
#include "platform/storage/FileStore.h"
#include "platform/storage/PreferenceStore.h"
#include "platform/ui/RectTransform.h"

namespace {

// World numbers of the _WorldData_<n>.dat files in the folder, ascending.
std::vector<int> WorldFilesOnDisk(const std::string& folder) {
  std::vector<int> numbers;
  DIR* dir = ::opendir(folder.c_str());
  // A folder that cannot be opened counts as one without world files.
  if (!dir) return numbers;
  while (dirent* e = ::readdir(dir))
    if (const std::optional<int> n = WorldFiles::WorldNumberOfFileName(e->d_name))
      numbers.push_back(*n);
  ::closedir(dir);
  // readdir promises no order; sorting makes the rebuilt list run by world number.
  std::sort(numbers.begin(), numbers.end());
  return numbers;
}

}  // namespace

void LoadWorldsManager::Fields(engine::FieldVisitor& v) {
  v("tr_world_selector_container", tr_world_selector_container);
  v("World_Prefab", World_Prefab);
  v("SkyBlockImage", SkyBlockImage);
  v("path", path);
}

void LoadWorldsManager::Start() {
  path = WorldFiles::ListPath();
  LoadWorlds();
}

void LoadWorldsManager::LoadWorlds() {
  engine::Entity* container = tr_world_selector_container.get();
  if (container) {
    for (const auto& child : container->children()) container->scene()->Destroy(child.get());
  }
  if (!WorldFiles::Exists(path)) {
    FirstLaunch();
    return;
  }
  const WorldJSONformList list = GetWorldsData();
  if (!container) return;
  const auto& worlds = *list.Worlds;
  // The content height is 90 for each entry plus 10: three worlds give 280, with the entries
  // placed at -50, -140 and -230.
  if (auto* rect = container->GetComponent<engine::RectTransform>())
    rect->sizeDelta.y = float(worlds.size()) * kEntryStep + 10;
  float y = -50;
  for (const WorldJSONform& world : worlds) {
    if (!World_Prefab) break;
    engine::Entity* entry = engine::Instantiate(*World_Prefab, container);
    entry->SetLocalScale({1, 1, 1});
    if (auto* rect = entry->GetComponent<engine::RectTransform>()) rect->anchoredPosition = {0, y};
    if (auto* item = entry->GetComponent<WorldItemManager>())
      item->SetValues(world.Name.value_or(""), SkyBlockImage, world.world_index, world.gamemode);
    y -= kEntryStep;
  }
}

void LoadWorldsManager::FirstLaunch() {
  WorldJSONformList list;
  list.Worlds.emplace();
  if (!SaveWorldsData(list)) return;  // without a list file, trying again would loop
  engine::PreferenceStore* prefs = WorldFiles::Preferences();
  if (prefs && !prefs->GetString(WorldFiles::kLegacyWorldsKey).empty()) TranslatePreviousSave(list);
  LoadWorlds();
}

WorldJSONformList LoadWorldsManager::GetWorldsData() {
  std::string error;
  const std::optional<std::string> text = WorldFiles::ReadText(path, error);
  if (text) {
    ReadResult<WorldJSONformList> result = ReadWorldList(*text);
    // A file that parses but has no Worlds is treated as unreadable too, so callers can
    // dereference Worlds without a check.
    if (result.ok() && result.record && result.record->Worlds) return std::move(*result.record);
    error = result.ok() ? "it holds no world list" : result.error->ToString();
  }
  engine::Log::Error("the world list ", path, " cannot be read (", error,
                     "); it is rebuilt from the world files");
  // This has to come before SaveWorldsData below, which writes to the same path and would replace
  // the old content.
  if (WorldFiles::Exists(path) && WorldFiles::Store())
    WorldFiles::Store()->MoveAside(path, ".broken");
  WorldJSONformList list;
  list.Worlds.emplace();
  // Keeps the trailing slash: "a/b.dat" gives "a/". Without a slash, npos + 1 wraps to 0 and the
  // folder is empty, so the current directory is searched instead.
  const std::string folder = path.substr(0, path.find_last_of('/') + 1);
  for (int n : WorldFilesOnDisk(folder.empty() ? "." : folder)) {
    WorldJSONform entry;
    // The name is made up from the number, because the file name tells nothing else about the
    // world.
    entry.Name = "World " + std::to_string(n);
    entry.world_index = n;
    list.Worlds->push_back(entry);
    // The counter moves past every number in use, as far as an int goes.
    list.worldIndex = std::max(list.worldIndex, n == INT_MAX ? n : n + 1);
  }
  SaveWorldsData(list);
  return list;
}

bool LoadWorldsManager::SaveWorldsData(const WorldJSONformList& worlds_json, std::string* reason) {
  return WorldFiles::WriteText(path, WriteWorldList(worlds_json), reason);
}

void LoadWorldsManager::TranslatePreviousSave(WorldJSONformList worlds_json) {
  engine::Log::Info("translating");
  OldJsonTranslator translator(this, std::move(worlds_json));
  SaveWorldsData(translator.GetNewJsonWorlds());
  engine::Log::Info("Worlds succesfully translated!");
}
