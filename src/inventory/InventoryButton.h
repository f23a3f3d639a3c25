#pragma once

#include "platform/core/Component.h"

// An on-screen control of the inventory window: the inventory button opens
// the window with the normal crafting panel beside it, or closes it; the close
// button (close set) only closes.
class InventoryButton : public engine::Component {
 public:
  bool close = false;

  void Fields(engine::FieldVisitor& v) override;
  void Awake() override;

  void Press() const;
  // Opens with the normal crafting panel, or closes when open.
  static void Toggle();
};
