/*
 * Carries an item entity out of its slot during a drag and puts it back afterwards. OnBeginDrag
 * remembers the parent, and ReturnHome goes back to it when the drag ends or the inventory cuts it
 * short. The entity goes home even after a successful drop, since DropStack moves item and amount
 * between ItemManagers, not entities.
 */
#include "inventory/ItemMoving.h"

#include "inventory/ItemManager.h"
#include "platform/core/Entity.h"
#include "platform/core/Scene.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/PointerEventData.h"
#include "platform/ui/RectTransform.h"

void ItemMoving::Start() {
  if (engine::Scene* s = scene()) NewParent = s->Find("DraggedItem");
}

void ItemMoving::CatchPointer(bool catches) {
  // The CanvasGroup is added on first need. With blocksRaycasts off, the pointer's hit test passes
  // through the carried picture to the slot below.
  auto* group = entity()->GetComponent<engine::CanvasGroup>();
  if (!group) group = entity()->AddComponent<engine::CanvasGroup>();
  group->blocksRaycasts = catches;
}

void ItemMoving::OnBeginDrag(engine::PointerEventData& data) {
  originalGO = entity()->parent();
  CatchPointer(false);
  if (engine::Entity* layer = NewParent.get()) {
    entity()->SetParent(layer, false);
    // Drawn last among the interface, above panels added after it.
    layer->SetAsLastSibling();
  }
  OnDrag(data);
}

void ItemMoving::OnDrag(engine::PointerEventData& data) {
  if (auto* rect = entity()->GetComponent<engine::RectTransform>())
    rect->SetScreenPosition(data.position);
}

void ItemMoving::OnEndDrag(engine::PointerEventData&) {
  ReturnHome();
}

void ItemMoving::ReturnHome() {
  if (engine::Entity* home = originalGO.get()) {
    entity()->SetParent(home, false);
    // Back in its place among the slot's children: the slot's first child.
    entity()->SetSiblingIndex(0);
  }
  CatchPointer(true);
  // Dragging wrote screen positions into the entity, so its offset is cleared to sit centred on
  // its anchor again.
  entity()->SetLocalPosition({0, 0, 0});
  if (auto* rect = entity()->GetComponent<engine::RectTransform>()) rect->anchoredPosition = {0, 0};
}

bool ItemMoving::IsHeld() const {
  engine::Entity* layer = NewParent.get();
  return layer && entity()->parent() == layer;
}

ItemManager* ItemMoving::DroppedStack(const engine::PointerEventData& data) {
  engine::Entity* dragged = data.pointerDrag.get();
  if (!dragged) return nullptr;
  auto* moving = dragged->GetComponent<ItemMoving>();
  if (!moving || !moving->isActiveAndEnabled()) return nullptr;
  return dragged->GetComponent<ItemManager>();
}
