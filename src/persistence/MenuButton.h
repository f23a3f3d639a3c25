#pragma once

#include <string>

#include "platform/core/Component.h"
#include "platform/core/Object.h"

// Connects the Button on its entity to one operation of a menu or game
// component on `target`, named "Class.Operation" (for example
// "CreateNewWorld.CreateWorld"), the way a button's click is authored.
class MenuButton : public engine::Component {
 public:
  engine::Ref<engine::Entity> target;
  std::string call;

  void Fields(engine::FieldVisitor& v) override;
  void Awake() override;

  // Runs the operation now; false (logged) when the target lacks it.
  bool Invoke();
  static bool IsKnownCall(const std::string& call);
};
