#pragma once

#include "platform/core/Component.h"
#include "platform/core/Math.h"

namespace engine {

class Graphic;
class Sprite;

// Base of the widgets a player uses (button, toggle, slider, drop-down, text
// field): the interactable switch, focus from the event system, and the look
// of its graphic when pressed, focused or disabled.
class Selectable : public Component {
 public:
  bool interactable = true;
  Ref<Graphic> targetGraphic;  // the graphic on the same entity when not set
  Color normalColor{1, 1, 1, 1};
  Color pressedColor{0.78f, 0.78f, 0.78f, 1};
  Color selectedColor{1, 1, 1, 1};
  Color disabledColor{0.78f, 0.78f, 0.78f, 0.5f};
  const Sprite* pressedSprite = nullptr;

  void Fields(FieldVisitor& v) override;
  void Awake() override;
  // A widget hidden while pressed is not pressed when it shows again.
  void OnDisable() override;

  // Usable now: interactable, enabled, and every canvas group above allows it.
  bool IsInteractable() const;
  bool isPressed() const { return pressed_; }
  bool isSelected() const { return selected_; }

  // Focus, from the event system.
  virtual void OnSelect() {}
  virtual void OnDeselect() {}

  void OnPointerDown(PointerEventData& data) override;
  void OnPointerUp(PointerEventData& data) override;

  // Brings the graphic's look in line with the state (also done before each draw).
  void RefreshLook();

 private:
  friend class EventSystem;
  void SetSelected(bool selected);

  bool pressed_ = false;
  bool selected_ = false;
};

}  // namespace engine
