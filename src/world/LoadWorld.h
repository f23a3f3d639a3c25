#pragma once

#include "world/WorldSceneRefs.h"
#include "platform/core/Component.h"

// Rebuilds the chosen world in the game scene on its first frame.
class LoadWorld : public engine::Component, public WorldSceneRefs {
 public:
  void Fields(engine::FieldVisitor& v) override { Visit(v); }
  void Start() override { LoadExistingWorld(); }

  void LoadExistingWorld();
};
