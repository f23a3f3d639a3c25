/*
 * Puts the player to bed on a tap, checking night, player, reach and interface in turn before
 * handing the bed's position to SleepScript.
 */
#include "player/GoSleep.h"

#include "data/DayClock.h"
#include "data/GUITouchingManager.h"
#include "data/PlayerManager.h"
#include "platform/core/Entity.h"
#include "platform/core/Scene.h"
#include "player/SleepScript.h"

void GoSleep::Start() {
  engine::Entity* light = scene()->Find("Directional Light");
  cycle = light ? light->GetComponent<DayClock>() : nullptr;
}

void GoSleep::OnMouseUp() {
  const DayClock* day = cycle.get();
  // Without a clock the bed does nothing, since night cannot be told.
  if (!day || day->isDay()) return;
  engine::Entity* player = PlayerManager::player.get();
  SleepScript* sleeper = SleepScript::Of();
  if (!player || !sleeper) return;
  const engine::Vector3 bed = entity()->position();
  const float distance = engine::Vector3::Distance(player->position(), bed);
  const GUITouchingManager* touch = GUITouchingManager::touchManager.get();
  // At exactly 2.5 units the bed is already out of reach.
  if (distance < kReach && !(touch && touch->IsPointerOverUIObject())) sleeper->Sleep(bed);
}
