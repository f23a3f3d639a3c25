#include "world/WorldNotices.h"

#include "platform/core/Log.h"
#include "platform/core/Scene.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "ui/BrumoraMessageBox.h"
#include "ui/PopupManager.h"

namespace WorldNotices {

void ShowPopup(const std::string& text, const engine::Sprite* sprite) {
  engine::Log::Info("notice: ", text);
  if (PopupManager* popups = PopupManager::popup_manager.get()) {
    if (sprite)
      popups->ShowPopup(text, sprite);
    else
      popups->ShowPopup(text);
  }
}

std::string WorldNotOpenedText(int world_index) {
  return "This world could not be opened (world " + std::to_string(world_index) +
         "). Its file has been left exactly as it was.";
}

void ShowWorldNotOpened(int world_index) {
  engine::Scene* scene = engine::Scene::Active();
  engine::Log::Error(WorldNotOpenedText(world_index));
  if (scene) {
    for (const auto& root : scene->roots()) {
      auto* box = root->GetComponentInChildren<BrumoraMessageBox>(true);
      if (box && box->Show("World not opened", WorldNotOpenedText(world_index))) return;
    }
  }
  // Without the game's message box: a plain panel saying the same.
  engine::Entity* canvas = scene ? scene->Find("Canvas") : nullptr;
  if (!canvas) return;
  engine::Entity* panel = scene->CreateEntity("WorldNotOpened", canvas);
  auto* rect = panel->AddComponent<engine::RectTransform>();
  rect->sizeDelta = {640, 200};
  auto* back = panel->AddComponent<engine::Image>();
  back->color = {0.1f, 0.1f, 0.1f, 0.92f};
  engine::Entity* label = scene->CreateEntity("Text", panel);
  label->AddComponent<engine::RectTransform>()->Stretch();
  auto* text = label->AddComponent<engine::Text>();
  text->text = WorldNotOpenedText(world_index);
  text->alignment = engine::Text::Anchor::kMiddleCenter;
  text->fontSize = 28;
}

}  // namespace WorldNotices
