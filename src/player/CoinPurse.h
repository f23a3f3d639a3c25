#pragma once

#include "platform/core/Scene.h"

// The world's coin balance while its game scene runs. The loader opens the
// purse with the amount in the world file and the saver writes it back; the
// shop that earns and spends coins is not in the game yet.
class CoinPurse : public engine::SceneService {
 public:
  explicit CoinPurse(engine::Scene&) {}

  static void Open(engine::Scene& scene, int coins);
  // Null until a loaded world opened the scene's purse.
  static CoinPurse* Find(const engine::Scene* scene);

  // The active scene's balance; 0 without a loaded world.
  static int Balance();
  // False (and nothing taken) without a loaded world.
  static bool Change(int amount);

  int coins = 0;
};
