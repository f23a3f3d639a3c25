/*
 * Stores Index in the preferences, then starts the game scene load; without a preference store the
 * load still starts.
 */
#include "menu/PlayGame.h"

#include "menu/SceneLoadingScreen.h"
#include "world/WorldFiles.h"
#include "platform/core/FieldVisitor.h"
#include "platform/render/Sprite.h"
#include "platform/storage/PreferenceStore.h"

void PlayGame::Fields(engine::FieldVisitor& v) {
  v("Index", Index);
  v("emptyProgressBar", emptyProgressBar);
  v("fullProgressBar", fullProgressBar);
  v("dirt", dirt);
}

void PlayGame::Playgame() {
  if (async) return;
  if (engine::PreferenceStore* prefs = WorldFiles::Preferences()) {
    prefs->SetInt(WorldFiles::kCurrIndexKey, Index);
    prefs->Save();
  }
  // Stays false when no app could take the load, so a later click tries again.
  async = StartGameSceneLoad(dirt, emptyProgressBar, fullProgressBar);
}
