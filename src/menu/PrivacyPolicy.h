#pragma once

#include <string>

#include "platform/core/Component.h"

// The privacy link. Its address comes from the settings unless authored.
class PrivacyPolicy : public engine::Component {
 public:
  std::string PrivacyURL;

  void Fields(engine::FieldVisitor& v) override;
  void Awake() override;
  void OnUrlClicked();
};
