#include "world/ReturnToMenu.h"

#include "world/SaveWorld.h"
#include "platform/app/App.h"
#include "platform/core/Entity.h"
#include "platform/core/FieldVisitor.h"
#include "platform/core/Log.h"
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
  const bool unsaved = save && !save->Save() && !save->lastFailure().empty();
  if (unsaved && !save->LeavingFailureShown()) {
    // The player sees the world was not saved and stays; pressing again while
    // the box is up leaves anyway.
    save->ShowFailure(true);
    return;
  }
  if (unsaved) engine::Log::Warning("leaving world without saving: ", save->lastFailure());
  if (engine::App* app = engine::App::Current()) app->RequestScene("Main");
}
