#pragma once

#include "platform/core/Component.h"
#include "platform/core/Object.h"

// The frame-rate checkbox: the counter shows exactly while it is on.
class FPSManager : public engine::Component {
 public:
  engine::Ref<engine::Entity> FPSCounter;

  void Fields(engine::FieldVisitor& v) override;
  void Awake() override;
  void Start() override { OnToggleChange(); }
  void Update() override { OnToggleChange(); }

  void OnToggleChange();
  bool isOn() const;
  // Sets the checkbox as a tap would, so the counter follows at once.
  void SetOn(bool on);
};
