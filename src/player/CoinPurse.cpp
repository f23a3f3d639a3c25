/*
 * Keeps the coins in a service of the scene, so Balance and Change act on whichever scene is
 * active when they are called.
 */
#include "player/CoinPurse.h"

void CoinPurse::Open(engine::Scene& scene, int coins) {
  scene.Service<CoinPurse>().coins = coins;
}

CoinPurse* CoinPurse::Find(const engine::Scene* scene) {
  return scene ? scene->FindService<CoinPurse>() : nullptr;
}

int CoinPurse::Balance() {
  const CoinPurse* purse = Find(engine::Scene::Active());
  return purse ? purse->coins : 0;
}

bool CoinPurse::Change(int amount) {
  CoinPurse* purse = Find(engine::Scene::Active());
  if (!purse) return false;
  purse->coins += amount;
  return true;
}
