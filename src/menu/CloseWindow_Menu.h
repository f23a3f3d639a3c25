#pragma once

#include <vector>

#include "platform/core/Component.h"

// Sits on a menu window; its close button hides it, and so does Escape (the
// phone's back button) when it is the window on top.
class CloseWindow_Menu : public engine::Component {
 public:
  void CloseWindow();

  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;
  void Update() override;

 private:
  // The open windows, so that one Escape closes only the one drawn on top.
  static std::vector<CloseWindow_Menu*>& Open();
  bool IsOnTop() const;
};
