/*
 * Turns a click on a Button into a call of one named operation on another component. Awake
 * attaches a listener to the button, the listener calls Invoke, and Invoke looks up the name in
 * the table from Calls() and runs the entry on the target entity. Each entry finds its component
 * at the time of the click, so the target need not have it when the button wakes.
 */
#include "persistence/MenuButton.h"

#include <functional>
#include <map>

#include "persistence/CloseWindow_Menu.h"
#include "persistence/CreateNewWorld.h"
#include "persistence/GooglePlayNavigate.h"
#include "persistence/LoadWorldsManager.h"
#include "persistence/MenuWindowManager.h"
#include "persistence/PlayGame.h"
#include "persistence/PrivacyPolicy.h"
#include "persistence/ReturnToMenu.h"
#include "persistence/WorldItemManager.h"
#include "persistence/WorldSettingsManager.h"
#include "platform/core/ComponentRegistry.h"
#include "platform/core/Entity.h"
#include "platform/core/FieldVisitor.h"
#include "platform/core/Log.h"
#include "platform/ui/Button.h"

BRUMORA_COMPONENT(MenuButton)

namespace {

using Call = std::function<bool(engine::Entity&)>;

// Wraps a member function without arguments, fixed at compile time, as a call on an entity. The
// result tells only whether the component was there, not whether the operation achieved anything.
template <class T, void (T::*Op)()>
Call Bind() {
  return [](engine::Entity& e) {
    T* c = e.GetComponent<T>();
    if (c) (c->*Op)();
    return c != nullptr;
  };
}

// The table is built on first use and then shared by all buttons. Its keys are matched exactly
// against the text in call, so changing a key breaks the buttons that carry the old one.
const std::map<std::string, Call>& Calls() {
  static const std::map<std::string, Call> calls = {
      {"LoadWorldsManager.LoadWorlds", Bind<LoadWorldsManager, &LoadWorldsManager::LoadWorlds>()},
      {"CreateNewWorld.CreateWorld", Bind<CreateNewWorld, static_cast<void (CreateNewWorld::*)()>(
                                                              &CreateNewWorld::CreateWorld)>()},
      {"WorldItemManager.OpenSettings", Bind<WorldItemManager, &WorldItemManager::OpenSettings>()},
      {"WorldItemManager.PlayGame", Bind<WorldItemManager, &WorldItemManager::PlayGame>()},
      {"WorldSettingsManager.OpenConfirmationWindow",
       Bind<WorldSettingsManager, &WorldSettingsManager::OpenConfirmationWindow>()},
      {"WorldSettingsManager.DeleteWorld",
       Bind<WorldSettingsManager, &WorldSettingsManager::DeleteWorld>()},
      {"WorldSettingsManager.SaveWorld",
       Bind<WorldSettingsManager, &WorldSettingsManager::SaveWorld>()},
      {"MenuWindowManager.OpenCreateWorldWindow",
       Bind<MenuWindowManager, &MenuWindowManager::OpenCreateWorldWindow>()},
      {"MenuWindowManager.OpenWorldSelector",
       Bind<MenuWindowManager, &MenuWindowManager::OpenWorldSelector>()},
      {"MenuWindowManager.OpenCredits", Bind<MenuWindowManager, &MenuWindowManager::OpenCredits>()},
      {"CloseWindow_Menu.CloseWindow", Bind<CloseWindow_Menu, &CloseWindow_Menu::CloseWindow>()},
      {"PlayGame.Playgame", Bind<PlayGame, &PlayGame::Playgame>()},
      {"PrivacyPolicy.OnUrlClicked", Bind<PrivacyPolicy, &PrivacyPolicy::OnUrlClicked>()},
      {"GooglePlayNavigate.ClickButton",
       Bind<GooglePlayNavigate, &GooglePlayNavigate::ClickButton>()},
      {"ReturnToMenu.OnClickMainMenu", Bind<ReturnToMenu, &ReturnToMenu::OnClickMainMenu>()},
  };
  return calls;
}

}  // namespace

void MenuButton::Fields(engine::FieldVisitor& v) {
  v("target", target);
  v("call", call);
}

void MenuButton::Awake() {
  // An unknown name is only reported: the listener is still attached, and each click then fails in
  // Invoke with a second warning.
  if (!IsKnownCall(call))
    engine::Log::Warning("button ", entity()->name(), ": no operation '", call, "'");
  if (auto* button = GetComponent<engine::Button>()) {
    // The listener holds a Ref and tests it instead of using a bare this, since the button may
    // still fire after this component is gone.
    engine::Ref<MenuButton> self(this);
    button->onClick.AddListener([self] {
      if (self) self->Invoke();
    });
  }
}

bool MenuButton::Invoke() {
  auto it = Calls().find(call);
  // With no target set, the operation runs on the button's own entity.
  engine::Entity* e = target ? target.get() : entity();
  // The test for a missing name must come first, as the end iterator has no function to call.
  if (it == Calls().end() || !it->second(*e)) {
    engine::Log::Warning("button ", entity()->name(), ": '", call, "' has nothing to run on ",
                         e->name());
    return false;
  }
  return true;
}

bool MenuButton::IsKnownCall(const std::string& call) {
  return Calls().count(call) != 0;
}
