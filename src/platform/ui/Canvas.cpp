/*
 * Keeps a per-scene list of canvases and works out which of them are roots, in drawing order.
 * Canvases join the list in Awake() and leave it in OnDestroy(), so a nested or inactive one is
 * listed too and RootCanvases() filters at each call. Screen size and the optional CanvasScaler
 * give the scale that the root layout starts from.
 */
#include "platform/ui/Canvas.h"

#include <algorithm>

#include "platform/core/Entity.h"
#include "platform/core/Scene.h"
#include "platform/render/Screen.h"
#include "platform/ui/CanvasScaler.h"
#include "platform/ui/RectTransform.h"

namespace engine {

namespace {

// Canvases of a scene, so drawing and hits never walk the whole world.
class CanvasList : public SceneService {
 public:
  explicit CanvasList(Scene&) {}
  std::vector<Ref<Canvas>> canvases;
};

}  // namespace

void Canvas::Awake() {
  if (scene()) scene()->Service<CanvasList>().canvases.push_back(this);
}

void Canvas::OnDestroy() {
  if (!scene()) return;
  // Looks the service up without asking for a new one, and sweeps out dead references along with
  // this canvas.
  if (auto* list = scene()->FindService<CanvasList>())
    std::erase_if(list->canvases, [this](const Ref<Canvas>& c) { return !c || c.get() == this; });
}

float Canvas::scaleFactor() const {
  const CanvasScaler* scaler = GetComponent<CanvasScaler>();
  return scaler && scaler->enabled() ? scaler->ScaleFactor(screenSize()) : 1.0f;
}

RectLayout Canvas::RootLayout() const {
  RectLayout l = RectTransform::ScreenLayout();
  const float s = scaleFactor();
  l.scale = {s, s};
  return l;
}

Canvas* Canvas::RootOf(const Entity* entity) {
  Canvas* root = nullptr;
  // The walk does not stop at the first canvas: each one found higher up replaces the last, so for
  // a canvas inside another the outer one wins.
  for (const Entity* e = entity; e; e = e->parent())
    if (Canvas* c = e->GetComponent<Canvas>()) root = c;
  return root;
}

bool Canvas::isRootCanvas() const {
  return RootOf(entity()) == this;
}

std::vector<Canvas*> Canvas::RootCanvases(Scene& scene) {
  std::vector<Canvas*> out;
  auto* list = scene.FindService<CanvasList>();
  if (!list) return out;
  for (const Ref<Canvas>& ref : list->canvases) {
    Canvas* c = ref.get();
    if (c && c->isActiveAndEnabled() && !c->entity()->destroyPending() && c->isRootCanvas())
      out.push_back(c);
  }
  // Must be stable: canvases with equal sortingOrder keep the order in which they joined the list.
  // Orders 1, 0, 1 come out as the second, the first, then the third.
  std::stable_sort(out.begin(), out.end(),
                   [](Canvas* a, Canvas* b) { return a->sortingOrder < b->sortingOrder; });
  return out;
}

Vector2 Canvas::screenSize() {
  return {float(Screen::width), float(Screen::height)};
}

}  // namespace engine
