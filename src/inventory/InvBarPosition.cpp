/*
 * Copies the bar's height onto its own entity in every Update, in screen space when both have a
 * RectTransform and in world space otherwise. While the bar reference is empty the entity stays
 * where it is.
 */
#include "inventory/InvBarPosition.h"

#include "platform/core/Entity.h"
#include "platform/core/FieldVisitor.h"
#include "platform/ui/RectTransform.h"

void InvBarPosition::Fields(engine::FieldVisitor& v) {
  v("InventoryBar", InventoryBar);
}

void InvBarPosition::Update() {
  engine::Entity* bar = InventoryBar.get();
  if (!bar) return;
  auto* own = entity()->GetComponent<engine::RectTransform>();
  auto* barRect = bar->GetComponent<engine::RectTransform>();
  if (own && barRect) {
    const engine::Vector2 mine = own->ScreenPosition();
    own->SetScreenPosition({mine.x, barRect->ScreenPosition().y});
    return;
  }
  // Outside the interface: world positions.
  const engine::Vector3 p = entity()->position();
  entity()->SetPosition({p.x, bar->position().y, p.z});
}
