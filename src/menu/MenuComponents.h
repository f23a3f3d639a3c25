#pragma once

#include "platform/core/Component.h"
#include "platform/core/Object.h"

// References of the menu scene that its parts reach through one registration.
class MenuComponents : public engine::Component {
 public:
  static inline engine::Ref<MenuComponents> menu_components;
  // The world settings window (carries WorldSettingsManager).
  engine::Ref<engine::Entity> Settings;

  void Fields(engine::FieldVisitor& v) override;
  void Awake() override;
};
