#pragma once

#include "platform/core/Component.h"
#include "platform/core/Object.h"

class SaveWorld;

// The leave-game button: saves, then goes back to the menu. When the save
// fails the player is told and stays; pressing again while that box is up
// leaves without saving.
class ReturnToMenu : public engine::Component {
 public:
  engine::Ref<SaveWorld> save;

  void Fields(engine::FieldVisitor& v) override;
  void Awake() override;
  void OnClickMainMenu();
};
