#pragma once

#include "platform/core/Math.h"
#include "platform/core/Object.h"
#include "simulation/RestingBlock.h"

class DayCycle;
namespace engine {
class Entity;
class Light2D;
}  // namespace engine

// On every placed torch: its light is bright at night and dim by day,
// following the day cycle's fade (the cycle tells its torches each physics
// step in which the fade or the phase has moved), and the torch pops off as an
// item when the block it leans on or stands on goes.
class TorchManager : public RestingBlock {
 public:
  engine::Ref<DayCycle> DayCycleScript;
  float MaxIntensity = 1;
  float MinIntensity = 0.2f;
  int ground = 0;
  engine::Ref<engine::Entity> source;
  bool right = false;
  bool left = false;
  bool straight = false;

  void Fields(engine::FieldVisitor& v) override;
  void Start() override;

  // Sets the light for the day cycle as it is now.
  void UpdateLight();

  // The cell the torch leans on (right or left) or stands on (straight).
  engine::Vector2 SupportPoint() const;
  // The torch light for the day cycle as it is now.
  float LightIntensity() const;
  // The light source: on the first child of the torch's first child.
  engine::Light2D* Light() const;

 protected:
  void SupportGone() override;

 private:
  engine::Ref<engine::Light2D> light_;
};
