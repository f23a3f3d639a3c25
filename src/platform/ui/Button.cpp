#include "platform/ui/Button.h"

#include "platform/core/ComponentRegistry.h"

namespace engine {

BRUMORA_COMPONENT(Button)

void Button::OnPointerClick(PointerEventData&) {
  Press();
}

void Button::Press() {
  if (IsInteractable()) onClick.Invoke();
}

}  // namespace engine
