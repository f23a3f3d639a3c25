/*
 * Starts loading the game scene and covers the menu with a progress screen. StartGameSceneLoad
 * requests the scene, then Show builds the screen from a template, hands it the sprites and lays
 * it out at zero. From then on LateUpdate lays it out with the progress the app reports.
 */
#include "menu/SceneLoadingScreen.h"

#include "platform/app/App.h"
#include "platform/core/EntityTemplate.h"
#include "platform/core/FieldVisitor.h"
#include "platform/core/Log.h"
#include "platform/core/Resources.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"

namespace {

// Places an element by its top-left corner in screen pixels (y down) on a
// canvas whose units are pixels.
void PlaceTopLeft(engine::Image* image, float x, float y, float w, float h) {
  if (!image) return;
  auto* rect = image->GetComponent<engine::RectTransform>();
  if (!rect) return;
  // Anchors and pivot sit at the parent's top-left corner, where canvas y points up, so a distance
  // down is negated: y = 360 becomes -360.
  rect->SetAnchors({0, 1}, {0, 1});
  rect->pivot = {0, 1};
  rect->anchoredPosition = {x, -y};
  rect->sizeDelta = {w, h};
}

}  // namespace

void SceneLoadingScreen::Fields(engine::FieldVisitor& v) {
  v("background", background);
  v("progressBack", progressBack);
  v("progressFill", progressFill);
}

void SceneLoadingScreen::LateUpdate() {
  const engine::App* app = engine::App::Current();
  Layout(app ? app->sceneLoadProgress() : 0.0f);
}

void SceneLoadingScreen::Layout(float progress) {
  const engine::Vector2 screen = engine::Canvas::screenSize();
  const int w = int(screen.x), h = int(screen.y);
  // Keeps the fill inside the 300-pixel bar: 0.5 gives a width of 150, and 1.2 is held at 300.
  if (progress < 0) progress = 0;
  if (progress > 1) progress = 1;
  PlaceTopLeft(background.get(), 0, 0, float(w), float(h));
  // On a 1280 x 720 screen the bar starts at x = 640 - 150 = 490, y = 360.
  PlaceTopLeft(progressBack.get(), float(w / 2 - 150), float(h / 2), 300, 15);
  PlaceTopLeft(progressFill.get(), float(w / 2 - 150), float(h / 2), progress * 300, 15);
}

SceneLoadingScreen* SceneLoadingScreen::Show(const engine::Sprite* dirt,
                                             const engine::Sprite* empty_bar,
                                             const engine::Sprite* full_bar) {
  const auto* tmpl = engine::Resources::Load<engine::EntityTemplate>("Prefabs/Menu/LoadingScreen");
  if (!tmpl) return nullptr;
  engine::Entity* e = engine::Instantiate(*tmpl);
  auto* screen = e->GetComponent<SceneLoadingScreen>();
  if (!screen) return nullptr;
  if (screen->background) screen->background->sprite = dirt;
  if (screen->progressBack) screen->progressBack->sprite = empty_bar;
  if (screen->progressFill) screen->progressFill->sprite = full_bar;
  // Places the elements at once, without waiting for the first LateUpdate.
  screen->Layout(0);
  return screen;
}

bool StartGameSceneLoad(const engine::Sprite* dirt, const engine::Sprite* empty_bar,
                        const engine::Sprite* full_bar) {
  engine::App* app = engine::App::Current();
  if (!app) {
    engine::Log::Warning("no app to load the game scene with");
    return false;
  }
  // A load already under way is not requested a second time.
  if (!app->loadingScene()) app->RequestSceneAsync("Brumora");
  // The result is not needed: without the template only the screen is missing, and the load goes
  // on.
  SceneLoadingScreen::Show(dirt, empty_bar, full_bar);
  return true;
}
