#pragma once

#include "platform/core/Component.h"
#include "platform/core/Object.h"

class Block;
namespace engine {
class Entity;
}

// Leaves that no wood reaches any more decay now and then, giving what broken
// leaves give.
class LeavesManager : public engine::Component {
 public:
  static constexpr int kMinPeriod = 15, kMaxPeriod = 59;
  // Wood this close (four cells) keeps leaves alive.
  static constexpr float kWoodReach = 2;

  int ground = 0;
  const Block* wood = nullptr;

  void Fields(engine::FieldVisitor& v) override;
  void Start() override;

  void CheckForWood();

 private:
  // The wood that kept these leaves at the last look: while it stands (blocks
  // never move) the look needs no query.
  engine::Ref<engine::Entity> keeper_;
};
