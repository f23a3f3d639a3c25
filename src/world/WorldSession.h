#pragma once

#include <optional>
#include <string>
#include <vector>

#include "world/New_WorldJSON.h"
#include "platform/core/Object.h"
#include "platform/core/Scene.h"

// What one visit of the game scene knows about its world file beyond the live
// components: which file it is, whether it may be written, whether a backup of
// the original is owed, and the loaded values of records whose components are
// not part of the game yet. Those components read their values from here on
// their first frame, and the saver writes them back from here while they are
// absent, so a load followed by a save gives back what was loaded.
class WorldSession : public engine::SceneService {
 public:
  explicit WorldSession(engine::Scene&) {}

  static WorldSession& Of(engine::Scene& scene) { return scene.Service<WorldSession>(); }
  static WorldSession* Find(const engine::Scene* scene) {
    return scene ? scene->FindService<WorldSession>() : nullptr;
  }

  int world_index = 0;
  bool loaded = false;
  // The file could not be opened: no save of this visit may replace it.
  bool protect_file = false;
  // Records were skipped or repaired while loading: the original text goes
  // beside the file before the first save replaces it.
  std::optional<std::string> original_text;
  bool backup_written = false;

  // The loaded records. The saver writes the live values over the player and
  // settings records where their components are in the scene; slots, liquids,
  // dropped items and mobs are held while their components are absent.
  PlayerJSON player;
  SettingsJSON settings;
  std::optional<std::vector<SlotJSON>> slots;
  std::vector<LiquidJSON> liquids;
  std::vector<DroppedItemJSON> droppedItems;
  std::vector<MobJSON> mobs;

  // Writes the original text beside the world file once, under a name no
  // earlier backup has. False when it could not be written (then the world
  // file must not be replaced either), with the reason in `reason`.
  bool WriteBackupIfOwed(const std::string& world_path, std::string* reason = nullptr);
};
