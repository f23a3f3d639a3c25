#pragma once

#include "platform/core/Component.h"
#include "platform/core/Object.h"

// Measures each fall from the last height stood on and turns the part beyond
// two units into damage, except on soft blocks (layer 10).
class FallDamage : public engine::Component {
 public:
  static constexpr int kSoftLayer = 10;
  static constexpr int kFreeHalfUnits = 4;

  bool falling = false;
  bool didJump = false;
  float last_Y = 0;
  engine::Ref<engine::Entity> tr_ground_checker;
  int groundingLayers = 0;

  void Fields(engine::FieldVisitor& v) override;
  void Update() override;

  // Forgets the fall so far: the player was put at height y (a respawn), and
  // the next landing counts from there.
  void StartFrom(float y);

  // To the nearest half unit, halves to even.
  static float RoundToHalf(float v);
};
