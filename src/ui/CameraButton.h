#pragma once

#include <string>

#include "platform/core/Component.h"
#include "platform/core/Object.h"

// Connects the Button on its entity to one camera operation on `target`,
// named "Class.Operation" ("ZoomScript.ZoomIN", "Manager.Up").
class CameraButton : public engine::Component {
 public:
  engine::Ref<engine::Entity> target;
  std::string call;

  void Fields(engine::FieldVisitor& v) override;
  void Awake() override;

  // Runs the operation now; false (logged) when the target lacks it.
  bool Invoke();
  static bool IsKnownCall(const std::string& call);
};
