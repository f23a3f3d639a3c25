/*
 * Adds the world list, the current settings and the open windows to a JSON dump. Dump takes its
 * data from the list file on disk, while DumpSettings reads live scene values through
 * SettingsRecords::Save, so neither needs the world to be saved first.
 */
#include "world/WorldAutomation.h"

#include "data/PlayerManager.h"
#include "platform/core/Entity.h"
#include "platform/core/Scene.h"
#include "player/SkinController.h"
#include "world/SaveWorld.h"
#include "world/SettingsRecords.h"
#include "world/WorldFiles.h"
#include "world/WorldFormat.h"

void WorldAutomation::Dump(const engine::Scene&, engine::JsonValue& dump) {
  engine::JsonValue worlds = engine::JsonValue::MakeArray();
  std::string error;
  // An unreadable or malformed list still ends in an empty "worlds" array; the text in `error` is
  // not passed on.
  if (auto text = WorldFiles::ReadText(WorldFiles::ListPath(), error)) {
    const ReadResult<WorldJSONformList> list = ReadWorldList(*text);
    if (list.ok() && list.record && list.record->Worlds) {
      for (const WorldJSONform& w : *list.record->Worlds) {
        engine::JsonValue entry = engine::JsonValue::MakeObject();
        entry.Set("name", w.Name ? engine::JsonValue(*w.Name) : engine::JsonValue());
        entry.Set("world_index", w.world_index);
        worlds.Push(std::move(entry));
      }
    }
  }
  dump.Set("worlds", std::move(worlds));
}

// What the saver would write now, from the live values.
void WorldAutomation::DumpSettings(const engine::Scene& scene, engine::JsonValue& dump) {
  const SaveWorld* saver = nullptr;
  // The first saver found wins, and later roots are then not searched.
  for (const auto& root : scene.roots())
    if (!saver) saver = root->GetComponentInChildren<SaveWorld>(true);
  // Without a saver neither "settings" nor "windows" is touched.
  if (!saver) return;
  SettingsJSON S;
  // S starts with the record's defaults, so a setting with no live control is dumped with its
  // default.
  SettingsRecords::Save(S, *saver);
  engine::JsonValue settings = engine::JsonValue::MakeObject();
  settings.Set("audio", S.audio_volume);
  settings.Set("effects", S.effect_volume);
  settings.Set("show_fps", S.show_FPS);
  settings.Set("quality", S.quality_index);
  const engine::Entity* player = PlayerManager::player.get();
  const SkinController* skin = player ? player->GetComponent<SkinController>() : nullptr;
  settings.Set("skin_name", skin ? skin->storedSkinName().value_or("") : std::string());
  dump.Set("settings", std::move(settings));

  // This is a copy of the array already in the dump, so names are appended to it and the result
  // has to be set again below.
  engine::JsonValue windows =
      dump.Find("windows") ? *dump.Find("windows") : engine::JsonValue::MakeArray();
  for (const auto& [path, name] :
       {std::pair{"Canvas/SettingsWindow", "settings"}, std::pair{"Canvas/SkinWindow", "skin"}})
    if (const engine::Entity* window = scene.FindPath(path); window && window->activeSelf())
      windows.Push(name);
  dump.Set("windows", std::move(windows));
}
