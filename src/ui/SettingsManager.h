#pragma once

#include "platform/core/Component.h"
#include "platform/core/Object.h"

// The settings button: a tap shows the settings window, or hides it.
class SettingsManager : public engine::Component {
 public:
  engine::Ref<engine::Entity> SettingsWindow;

  void Fields(engine::FieldVisitor& v) override;
  void SettingClick();
};
