#pragma once

#include "platform/core/Component.h"
#include "platform/core/Math.h"

namespace engine {

// A light. The global one (the scene light) multiplies the whole world, so a
// low intensity is night; point lights (torches) brighten what is near them.
// Both may change every physics step.
class Light2D : public Component {
 public:
  float intensity = 1;
  Color color;
  float radius = 3;  // world units a point light reaches
  bool global = false;

  void SetIntensity(float value) { intensity = value; }
  void SetColor(Color c) { color = c; }
  // What a point light adds at this distance: full at the centre, none at the radius.
  float Falloff(float distance) const;

  void Fields(FieldVisitor& v) override;
  void Awake() override;
  void OnDestroy() override;
};

}  // namespace engine
