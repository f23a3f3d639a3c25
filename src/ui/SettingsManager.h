#pragma once

#include "platform/core/Component.h"
#include "platform/core/Object.h"

// The settings button: a tap shows the settings window, or hides it.
class SettingsManager : public engine::Component {
 public:
  // The buttons of its window, which reach it through its registration.
  static void RegisterButtonOperations();
  engine::Ref<engine::Entity> SettingsWindow;

  void Fields(engine::FieldVisitor& v) override;
  void SettingClick();
};
