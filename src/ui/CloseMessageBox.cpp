/*
 * Connects a button to Close, which destroys the message window.
 */
#include "ui/CloseMessageBox.h"

#include "platform/core/FieldVisitor.h"
#include "platform/core/Scene.h"
#include "platform/ui/Button.h"

void CloseMessageBox::Fields(engine::FieldVisitor& v) {
  v("window", window);
}

void CloseMessageBox::Awake() {
  if (auto* button = GetComponent<engine::Button>()) {
    engine::Ref<CloseMessageBox> self(this);
    button->onClick.AddListener([self] {
      if (self) self->Close();
    });
  }
}

void CloseMessageBox::Close() {
  // Without a window set, the button's own entity goes. It is chosen before the onClose callbacks
  // run.
  engine::Entity* target = window ? window.get() : entity();
  onClose.Invoke();
  scene()->Destroy(target);
}
