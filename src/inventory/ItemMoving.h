#pragma once

#include "platform/core/Component.h"
#include "platform/core/Object.h"

class ItemManager;

// Drags an item entity with the finger. While dragged it hangs under
// "DraggedItem" so it draws above every slot and lets the slot under the
// finger take the drop.
class ItemMoving : public engine::Component {
 public:
  engine::Ref<engine::Entity> originalGO;
  engine::Ref<engine::Entity> NewParent;

  void Start() override;
  void OnBeginDrag(engine::PointerEventData& data) override;
  void OnDrag(engine::PointerEventData& data) override;
  void OnEndDrag(engine::PointerEventData& data) override;

  // Back under its slot, catching hits again; also when a drag is cut short.
  void ReturnHome();
  // Being carried by the finger now.
  bool IsHeld() const;

  // The stack a drop delivers: the dragged item entity's slot, only while it
  // may be dragged. A stack made undraggable mid-drag (a panel slot whose items
  // went back to the inventory) is not delivered anywhere.
  static ItemManager* DroppedStack(const engine::PointerEventData& data);

 private:
  void CatchPointer(bool catches);
};
