#include "ui/UiModule.h"

#include "platform/app/Automation.h"
#include "platform/core/ComponentRegistry.h"
#include "ui/BrumoraMessageBox.h"
#include "ui/CloseMessageBox.h"
#include "ui/PopupManager.h"
#include "ui/UiAutomation.h"

void RegisterUiModule() {
  BRUMORA_REGISTER_COMPONENT(BrumoraMessageBox);
  BRUMORA_REGISTER_COMPONENT(CloseMessageBox);
  BRUMORA_REGISTER_COMPONENT(PopupManager);

  engine::Automation::RegisterDumpSection("notices", &UiAutomation::Dump);
}
