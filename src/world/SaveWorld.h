#pragma once

#include <optional>
#include <string>

#include "world/New_WorldJSON.h"
#include "world/WorldSceneRefs.h"
#include "platform/core/Component.h"
#include "platform/core/Object.h"

// Writes the game scene's world back to its file: on leaving, on every change
// of the app's pause state and on quit.
class SaveWorld : public engine::Component, public WorldSceneRefs {
 public:
  void Fields(engine::FieldVisitor& v) override { Visit(v); }
  void OnApplicationPause(bool paused) override;
  void OnApplicationQuit() override;

  // False when nothing was written: no world was opened (lastFailure() is
  // empty; the file stays as it is), or the write failed (lastFailure() says
  // why, in the system's words).
  bool Save();
  const std::string& lastFailure() const { return lastFailure_; }
  // Tells the player why the last save failed, in place of an earlier such
  // box; `leaving`: from the leave button, which may be pressed again.
  void ShowFailure(bool leaving);
  // The box of a failed save from the leave button is still on screen.
  bool LeavingFailureShown() const { return failureBox_ && failureBoxLeaving_; }
  ChestJSON GetChestJSON(engine::Entity* chest);
  FurnaceJSON GetFurnaceJSON(engine::Entity* furnace);

  // The world as it stands, built in memory; nullopt when the scene holds no
  // loaded world.
  std::optional<New_WorldJSON> BuildWorld();

 private:
  // Items lying in an open crafting panel go into the inventory, so they reach the file.
  void HandBackSidePanel();

  std::string lastFailure_;
  engine::Ref<engine::Entity> failureBox_;  // the "World not saved" box on screen
  bool failureBoxLeaving_ = false;
};
