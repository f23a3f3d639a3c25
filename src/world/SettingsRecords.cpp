/*
 * Moves the world's settings between a SettingsJSON record and the live components that hold them.
 * Load pushes the record into the scene and Save pulls the live values back, and both find
 * components through the same two lookups, so a setting whose entity or component is absent is
 * skipped in either direction. The quality level needs no scene object and is copied on each call.
 */
#include "world/SettingsRecords.h"

#include <algorithm>

#include "camera/ZoomCheckbox.h"
#include "data/PlayerManager.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/Entity.h"
#include "platform/render/QualitySettings.h"
#include "platform/ui/CanvasScaler.h"
#include "ui/FPSManager.h"
#include "world/New_WorldJSON.h"
#include "world/WorldSceneRefs.h"

namespace SettingsRecords {
namespace {

// Null both for an empty reference and for an entity without a T, so callers need a single test.
template <class T>
T* On(const engine::Ref<engine::Entity>& ref) {
  engine::Entity* e = ref.get();
  return e ? e->GetComponent<T>() : nullptr;
}

// The effects source sits on the player, not in the scene references, so without a player the
// effects volume is neither applied nor read back.
engine::AudioSource* Effects() {
  engine::Entity* player = PlayerManager::player.get();
  return player ? player->GetComponent<engine::AudioSource>() : nullptr;
}

}  // namespace

void Load(const SettingsJSON& S, const WorldSceneRefs& refs) {
  // A stored 1.7 reaches SetVolume as 1.0, and -0.2 as 0.0.
  if (auto* music = On<engine::AudioSource>(refs.audio_volume))
    music->SetVolume(std::clamp(S.audio_volume, 0.0f, 1.0f));
  if (engine::AudioSource* effects = Effects())
    effects->SetVolume(std::clamp(S.effect_volume, 0.0f, 1.0f));
  if (auto* scaler = On<engine::CanvasScaler>(refs.canvas_scale))
    scaler->matchWidthOrHeight = std::clamp(S.GUI_Scale, 0.0f, 1.0f);
  engine::QualitySettings::SetQualityLevel(S.quality_index);
  if (auto* fps = On<FPSManager>(refs.FPS_counter)) fps->SetOn(S.show_FPS);
  if (auto* zoom = On<ZoomCheckbox>(refs.zoom_checkbox)) zoom->IsOn(S.show_zoom);
}

void Save(SettingsJSON& S, const WorldSceneRefs& refs) {
  if (const auto* music = On<engine::AudioSource>(refs.audio_volume))
    S.audio_volume = music->volume;
  if (const engine::AudioSource* effects = Effects()) S.effect_volume = effects->volume;
  if (const auto* scaler = On<engine::CanvasScaler>(refs.canvas_scale))
    S.GUI_Scale = scaler->matchWidthOrHeight;
  S.quality_index = engine::QualitySettings::GetQualityLevel();
  if (const auto* fps = On<FPSManager>(refs.FPS_counter)) S.show_FPS = fps->isOn();
  if (const auto* zoom = On<ZoomCheckbox>(refs.zoom_checkbox)) S.show_zoom = zoom->IsOn();
}

}  // namespace SettingsRecords
