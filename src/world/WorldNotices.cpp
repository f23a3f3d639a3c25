/*
 * Tells the player about world events through popups and message windows, and logs each notice
 * first, so it leaves a trace even when nothing can be shown. ShowMessage is the common path for
 * windows: it tries the scene's message boxes and falls back to a plain panel. The functions for
 * worlds not opened, saved or created only word the text and, where needed, act on the window
 * returned.
 */
#include "world/WorldNotices.h"

#include "platform/app/App.h"
#include "platform/core/Log.h"
#include "platform/core/Scene.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "ui/BrumoraMessageBox.h"
#include "ui/CloseMessageBox.h"
#include "ui/NoticeHistory.h"
#include "ui/PopupManager.h"

namespace WorldNotices {
namespace {

// A window without the game's message box template: a plain panel saying the same.
engine::Entity* ShowPlainPanel(engine::Scene& scene, const std::string& header,
                               const std::string& message) {
  // Without a canvas there is nowhere to draw, and the null goes back to the caller of
  // ShowMessage.
  engine::Entity* canvas = scene.Find("Canvas");
  if (!canvas) return nullptr;
  engine::Entity* panel = scene.CreateEntity("MessagePanel", canvas);
  auto* rect = panel->AddComponent<engine::RectTransform>();
  rect->sizeDelta = {640, 200};
  auto* back = panel->AddComponent<engine::Image>();
  back->color = {0.1f, 0.1f, 0.1f, 0.92f};
  engine::Entity* label = scene.CreateEntity("Text", panel);
  label->AddComponent<engine::RectTransform>()->Stretch();
  auto* text = label->AddComponent<engine::Text>();
  text->text = message;
  text->alignment = engine::Text::Anchor::kMiddleCenter;
  text->fontSize = 28;
  // The panel draws only the message, so the header is kept in the notice history.
  NoticeHistory::Add(header + ": " + message);
  return panel;
}

// Leaves for the menu when the player closes the window.
void BackToMenuOnClose(engine::Entity* window) {
  // ShowMessage gives null when there is no active scene or no canvas for the fallback.
  if (!window) return;
  for (CloseMessageBox* close : window->GetComponentsInChildren<CloseMessageBox>(true))
    close->onClose.AddListener([] {
      // The app is looked up when the window closes, not captured now, so no pointer to it is held
      // meanwhile.
      if (engine::App* app = engine::App::Current()) app->RequestScene("Main");
    });
}

}  // namespace

void ShowPopup(const std::string& text, const engine::Sprite* sprite) {
  engine::Log::Info("notice: ", text);
  if (PopupManager* popups = PopupManager::popup_manager.get()) {
    if (sprite)
      popups->ShowPopup(text, sprite);
    else
      popups->ShowPopup(text);
  }
}

engine::Entity* ShowMessage(const std::string& header, const std::string& message) {
  engine::Log::Info("message: ", header, ": ", message);
  engine::Scene* scene = engine::Scene::Active();
  if (!scene) return nullptr;
  // The first box under each root is tried in turn. A box whose Show returns null does not end the
  // search; the plain panel comes only after the last root.
  for (const auto& root : scene->roots()) {
    auto* box = root->GetComponentInChildren<BrumoraMessageBox>(true);
    if (!box) continue;
    if (engine::Entity* window = box->Show(header, message)) return window;
  }
  return ShowPlainPanel(*scene, header, message);
}

std::string WorldNotOpenedText(int world_index) {
  return "This world could not be opened (world " + std::to_string(world_index) +
         "). Its file has been left exactly as it was.";
}

void ShowWorldNotOpened(int world_index) {
  // The window is passed straight on, so closing the message is what leads back to the menu.
  BackToMenuOnClose(ShowMessage("World not opened", WorldNotOpenedText(world_index)));
}

// The window is returned so the caller can keep track of it. With the reason "disk full" the text
// opens "The world could not be saved (disk full). " and `leaving` picks the advice that follows.
engine::Entity* ShowWorldNotSaved(const std::string& reason, bool leaving) {
  const std::string why = "The world could not be saved (" + reason + "). ";
  return ShowMessage("World not saved",
                     why + (leaving ? "Stay and try again later, or press Leave again to go to "
                                      "the menu without saving."
                                    : "The last saved version is kept; the game tries again at "
                                      "the next save."));
}

void ShowWorldNotCreated(const std::string& name, const std::string& reason) {
  ShowMessage("World not created",
              "The world '" + name + "' could not be created (" + reason + ").");
}

}  // namespace WorldNotices
