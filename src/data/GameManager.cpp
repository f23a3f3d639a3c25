/*
 * Hands two values from the scene data to the application settings once, in Start; changing the
 * fields later does not reapply them.
 */
#include "data/GameManager.h"

#include "platform/app/AppSettings.h"
#include "platform/core/FieldVisitor.h"

void GameManager::Fields(engine::FieldVisitor& v) {
  v("target_framerate", target_framerate);
  v("vSyncCount", vSyncCount);
}

void GameManager::Start() {
  engine::AppSettings::SetTargetFrameRate(target_framerate);
  engine::AppSettings::SetVSyncCount(vSyncCount);
}
