#pragma once

#include "platform/core/Component.h"

// The rate button: the game's page in the store app on Android, its store web
// page elsewhere.
class GooglePlayNavigate : public engine::Component {
 public:
  void ClickButton();
};
