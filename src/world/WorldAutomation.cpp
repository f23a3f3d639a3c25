#include "world/WorldAutomation.h"

#include "world/WorldFiles.h"
#include "world/WorldFormat.h"

void WorldAutomation::Dump(const engine::Scene&, engine::JsonValue& dump) {
  engine::JsonValue worlds = engine::JsonValue::MakeArray();
  std::string error;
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
