#pragma once

#include "platform/core/Component.h"

// Sits on a menu window; its close button hides it.
class CloseWindow_Menu : public engine::Component {
 public:
  void CloseWindow();
};
