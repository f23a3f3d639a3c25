#pragma once

#include <map>
#include <string_view>
#include <vector>

#include "platform/core/Math.h"
#include "platform/core/Scene.h"
#include "platform/ui/PointerEventData.h"

namespace engine {

class Selectable;

// Turns the pointers of Input into interface events: down, up, click (down and
// up on the same handler, no drag between), enter and exit, begin drag once the
// pointer has moved dragThreshold pixels, drag, drop on the element under the
// pointer when the drag ends, then end drag. An event goes to the first entity
// from the element hit up through its ancestors whose enabled components
// handle it. Each finger is its own pointer. Pressing gives focus to the
// widget pressed (text fields) and takes it from the one before.
class EventSystem : public SceneService {
 public:
  explicit EventSystem(Scene& scene) : scene_(scene) {}

  static EventSystem& Of(Scene& scene) { return scene.Service<EventSystem>(); }
  // Once a frame, after Input::BeginFrame().
  static void Process(Scene& scene) { Of(scene).Process(); }
  void Process();

  // Every element that catches hits at the screen point (y down), front to back.
  std::vector<Entity*> RaycastAll(Vector2 screen);
  bool IsPointerOverUI(Vector2 screen) { return !RaycastAll(screen).empty(); }

  Entity* currentSelected() const { return selected_.get(); }
  void SetSelected(Entity* entity);

  // Active interface elements by entity name, or by their own or a child's
  // label, in drawing order (for scripts).
  std::vector<Entity*> FindElements(std::string_view name);
  std::vector<Entity*> FindElementsByText(std::string_view text);

  float dragThreshold = 10;

 private:
  struct PointerState {
    PointerEventData data;
    Ref<Entity> press, click, drag;
    bool pressed = false;
  };

  void Press(PointerState& state, Entity* hit);
  void Move(PointerState& state);
  void Release(PointerState& state, Entity* hit);
  void Hover(PointerState& state, Entity* hit);
  Entity* Top(Vector2 screen);

  Scene& scene_;
  std::map<int, PointerState> pointers_;
  Ref<Entity> selected_;
};

}  // namespace engine
