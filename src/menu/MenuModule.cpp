/*
 * Makes the menu known to the engine in three steps: its component classes, the methods that
 * buttons can call on them, and the function that opens a world for the app. A button operation is
 * a pair of component class and method, so one class can offer several. The operations name
 * methods of classes registered in the first step, so a new menu button usually concerns both
 * lists.
 */
#include "menu/MenuModule.h"

#include "menu/CloseWindow_Menu.h"
#include "menu/CreateNewWorld.h"
#include "menu/GooglePlayNavigate.h"
#include "menu/InfoManager.h"
#include "menu/LoadWorldsManager.h"
#include "menu/MenuComponents.h"
#include "menu/MenuWindowManager.h"
#include "menu/NameLengthLabel.h"
#include "menu/PlayGame.h"
#include "menu/PrivacyPolicy.h"
#include "menu/SceneLoadingScreen.h"
#include "menu/VersionManager.h"
#include "menu/WorldCommandLine.h"
#include "menu/WorldItemManager.h"
#include "menu/WorldSettingsManager.h"
#include "platform/app/App.h"
#include "platform/core/ComponentRegistry.h"
#include "platform/ui/ButtonAction.h"

void RegisterMenuModule() {
  // Components without a button operation, such as InfoManager and MenuComponents, belong in this
  // list as well.
  BRUMORA_REGISTER_COMPONENT(CloseWindow_Menu);
  BRUMORA_REGISTER_COMPONENT(CreateNewWorld);
  BRUMORA_REGISTER_COMPONENT(GooglePlayNavigate);
  BRUMORA_REGISTER_COMPONENT(InfoManager);
  BRUMORA_REGISTER_COMPONENT(LoadWorldsManager);
  BRUMORA_REGISTER_COMPONENT(MenuComponents);
  BRUMORA_REGISTER_COMPONENT(MenuWindowManager);
  BRUMORA_REGISTER_COMPONENT(NameLengthLabel);
  BRUMORA_REGISTER_COMPONENT(PlayGame);
  BRUMORA_REGISTER_COMPONENT(PrivacyPolicy);
  BRUMORA_REGISTER_COMPONENT(SceneLoadingScreen);
  BRUMORA_REGISTER_COMPONENT(VersionManager);
  BRUMORA_REGISTER_COMPONENT(WorldItemManager);
  BRUMORA_REGISTER_COMPONENT(WorldSettingsManager);

  // These lines name the methods directly, so renaming one in its class means changing it here
  // too.
  BRUMORA_REGISTER_BUTTON_OPERATION(CloseWindow_Menu, CloseWindow);
  BRUMORA_REGISTER_BUTTON_OPERATION(GooglePlayNavigate, ClickButton);
  BRUMORA_REGISTER_BUTTON_OPERATION(LoadWorldsManager, LoadWorlds);
  BRUMORA_REGISTER_BUTTON_OPERATION(MenuWindowManager, OpenCreateWorldWindow);
  BRUMORA_REGISTER_BUTTON_OPERATION(MenuWindowManager, OpenWorldSelector);
  BRUMORA_REGISTER_BUTTON_OPERATION(MenuWindowManager, OpenCredits);
  BRUMORA_REGISTER_BUTTON_OPERATION(PlayGame, Playgame);
  BRUMORA_REGISTER_BUTTON_OPERATION(PrivacyPolicy, OnUrlClicked);
  BRUMORA_REGISTER_BUTTON_OPERATION(WorldItemManager, OpenSettings);
  BRUMORA_REGISTER_BUTTON_OPERATION(WorldItemManager, PlayGame);
  BRUMORA_REGISTER_BUTTON_OPERATION(WorldSettingsManager, OpenConfirmationWindow);
  BRUMORA_REGISTER_BUTTON_OPERATION(WorldSettingsManager, DeleteWorld);
  BRUMORA_REGISTER_BUTTON_OPERATION(WorldSettingsManager, SaveWorld);

  // CreateWorld has overloads: the button calls the one that reads the window.
  engine::ButtonAction::RegisterOperation("CreateNewWorld.CreateWorld", [](engine::Entity& e) {
    // The result tells whether the entity has the component, not whether a world was created:
    // CreateWorld() returns nothing and shows its own notices.
    auto* c = e.GetComponent<CreateNewWorld>();
    if (c) c->CreateWorld();
    return c != nullptr;
  });

  // Handing over a function lets the app open a world without naming the menu's classes itself.
  engine::App::SetOpenWorldHook(&WorldCommandLine::OpenWorld);
}
