#pragma once

#include "platform/core/Component.h"
#include "platform/core/Object.h"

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

 private:
  void CatchPointer(bool catches);
};
