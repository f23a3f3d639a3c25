#pragma once

#include "platform/core/Component.h"
#include "platform/core/Object.h"
#include "platform/ui/Callbacks.h"

// The close button of a message window: a tap takes the window away.
class CloseMessageBox : public engine::Component {
 public:
  engine::Ref<engine::Entity> window;
  // Runs when the player closes the window, before it goes.
  engine::Callbacks<> onClose;

  void Fields(engine::FieldVisitor& v) override;
  void Awake() override;
  void Close();
};
