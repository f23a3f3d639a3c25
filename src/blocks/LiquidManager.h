#pragma once

#include "platform/core/Component.h"
#include "platform/core/Object.h"

namespace engine {
class Entity;
class EntityTemplate;
}  // namespace engine

// One grid cell of water or lava. Fields only for now: the flow (ticks,
// spreading, draining, the surface mesh) comes with the liquid simulation.
class LiquidManager : public engine::Component {
 public:
  bool isSource = false;
  engine::Ref<engine::Entity> source;
  int direction = 0;
  int liquidIndex = 0;
  float leftHeight = 0.45f;
  float rightHeight = 0.45f;
  bool isFull = false;
  bool isLeveled = false;
  float source_x_pos = 0;
  float source_y_pos = 0;
  int ground = 0;
  int liquid = 0;
  int softBlock = 0;
  engine::Ref<engine::Entity> tr_Liquids;
  const engine::EntityTemplate* liquidPrefab = nullptr;
  engine::Ref<engine::Entity> localPlayer;
  engine::Ref<engine::Entity> tr_blocks;

  void Fields(engine::FieldVisitor& v) override;
};
