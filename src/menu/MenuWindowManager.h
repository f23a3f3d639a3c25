#pragma once

#include "platform/core/Component.h"
#include "platform/core/Object.h"

// The menu buttons that show the create-world window, the world list and the credits.
class MenuWindowManager : public engine::Component {
 public:
  engine::Ref<engine::Entity> CreateWorldWindow;
  engine::Ref<engine::Entity> WorldSelector;
  engine::Ref<engine::Entity> Credits;

  void Fields(engine::FieldVisitor& v) override;

  void OpenCreateWorldWindow();
  void OpenWorldSelector();
  void OpenCredits();
};
