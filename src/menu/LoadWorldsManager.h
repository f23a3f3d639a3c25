#pragma once

#include <string>

#include "world/WorldJSONformList.h"
#include "platform/core/Component.h"
#include "platform/core/Object.h"

namespace engine {
class Entity;
class EntityTemplate;
class Sprite;
}  // namespace engine

// The menu's world list: reads and writes Data_Worlds.dat and shows one entry
// per world in the scrollable list. Creates the list on the first start,
// translating the worlds of an earlier release.
class LoadWorldsManager : public engine::Component {
 public:
  engine::Ref<engine::Entity> tr_world_selector_container;
  const engine::EntityTemplate* World_Prefab = nullptr;
  const engine::Sprite* SkyBlockImage = nullptr;
  std::string path;

  void Fields(engine::FieldVisitor& v) override;
  void Start() override;

  void LoadWorlds();
  void FirstLaunch();
  // The list in the file. A file that cannot be read as a list is moved aside
  // and the list is rebuilt from the world files present, so no world number
  // is ever given out twice.
  WorldJSONformList GetWorldsData();
  // False when the file could not be written, with the reason in `reason`.
  bool SaveWorldsData(const WorldJSONformList& worlds_json, std::string* reason = nullptr);
  void TranslatePreviousSave(WorldJSONformList worlds_json);

  static constexpr float kEntryStep = 90;
};
