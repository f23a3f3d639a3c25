#include "player/CoinPurse.h"

#include "world/WorldSession.h"
#include "platform/core/Scene.h"

namespace CoinPurse {

int Balance() {
  const WorldSession* session = WorldSession::Find(engine::Scene::Active());
  return session && session->loaded ? session->player.coin_amount : 0;
}

bool Change(int amount) {
  WorldSession* session = WorldSession::Find(engine::Scene::Active());
  if (!session || !session->loaded) return false;
  session->player.coin_amount += amount;
  return true;
}

}  // namespace CoinPurse
