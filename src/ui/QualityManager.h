#pragma once

#include "platform/core/Component.h"

// The graphics-quality drop-down: its entries are the engine's quality
// levels in order, and it always shows the current one.
class QualityManager : public engine::Component {
 public:
  void Awake() override;
  void Start() override { Follow(); }
  void Update() override { Follow(); }

  void OnQualityChange();

 private:
  void Follow();
};
