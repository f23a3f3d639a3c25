/*
 * Hooks the module into the engine in one call: component types first, then the settings button's
 * operation, then the dump section.
 */
#include "ui/UiModule.h"

#include "platform/app/Automation.h"
#include "platform/core/ComponentRegistry.h"
#include "ui/AudioManager.h"
#include "ui/BrumoraMessageBox.h"
#include "ui/CloseMessageBox.h"
#include "ui/FPSCount.h"
#include "ui/FPSManager.h"
#include "ui/GuiScaler.h"
#include "ui/PopupManager.h"
#include "ui/QualityManager.h"
#include "ui/SettingsManager.h"
#include "ui/UiAutomation.h"

void RegisterUiModule() {
  BRUMORA_REGISTER_COMPONENT(AudioManager);
  BRUMORA_REGISTER_COMPONENT(BrumoraMessageBox);
  BRUMORA_REGISTER_COMPONENT(CloseMessageBox);
  BRUMORA_REGISTER_COMPONENT(FPSCount);
  BRUMORA_REGISTER_COMPONENT(FPSManager);
  BRUMORA_REGISTER_COMPONENT(GuiScaler);
  BRUMORA_REGISTER_COMPONENT(PopupManager);
  BRUMORA_REGISTER_COMPONENT(QualityManager);
  BRUMORA_REGISTER_COMPONENT(SettingsManager);

  // Registering the component does not cover this: the operation has its own string name, through
  // which a button reaches SettingClick.
  SettingsManager::RegisterButtonOperations();

  // Passes only the function's address; the history is read when Dump runs.
  engine::Automation::RegisterDumpSection("notices", &UiAutomation::Dump);
}
