#pragma once

#include <optional>
#include <string>

#include "world/New_WorldJSON.h"
#include "world/WorldSceneRefs.h"
#include "platform/core/Component.h"

// Writes the game scene's world back to its file: on leaving, on every change
// of the app's pause state and on quit.
class SaveWorld : public engine::Component, public WorldSceneRefs {
 public:
  void Fields(engine::FieldVisitor& v) override { Visit(v); }
  void OnApplicationPause(bool paused) override;
  void OnApplicationQuit() override;

  // False when nothing was written (no world loaded, the file protected, or
  // the write failed).
  bool Save();
  ChestJSON GetChestJSON(engine::Entity* chest);
  FurnaceJSON GetFurnaceJSON(engine::Entity* furnace);

  // The world as it stands, built in memory; nullopt when the scene holds no
  // loaded world.
  std::optional<New_WorldJSON> BuildWorld();

 private:
  // Items lying in an open crafting panel go into the inventory, so they reach the file.
  void HandBackSidePanel();
};
