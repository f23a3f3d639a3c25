#include "world/ReturnToMenu.h"

#include "world/SaveWorld.h"
#include "platform/app/App.h"
#include "platform/core/Entity.h"
#include "platform/core/FieldVisitor.h"
#include "platform/ui/Button.h"

void ReturnToMenu::Fields(engine::FieldVisitor& v) {
  v("save", save);
}

void ReturnToMenu::Awake() {
  if (auto* button = GetComponent<engine::Button>()) {
    engine::Ref<ReturnToMenu> self(this);
    button->onClick.AddListener([self] {
      if (self) self->OnClickMainMenu();
    });
  }
}

void ReturnToMenu::OnClickMainMenu() {
  if (save) save->Save();
  if (engine::App* app = engine::App::Current()) app->RequestScene("Main");
}
