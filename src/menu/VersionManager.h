#pragma once

#include "platform/core/Component.h"

// The version label: "Version " and the app's version.
class VersionManager : public engine::Component {
 public:
  void Start() override;
};
