#include "menu/GooglePlayNavigate.h"

#include "menu/OpenLink.h"
#include "world/GameSettings.h"
#include "platform/core/ComponentRegistry.h"
#include "platform/ui/ButtonAction.h"

BRUMORA_COMPONENT(GooglePlayNavigate)
BRUMORA_BUTTON_OPERATION(GooglePlayNavigate, ClickButton)

void GooglePlayNavigate::ClickButton() {
#ifdef __ANDROID__
  const std::string url = GameSettings::Get("store_app_url");
#else
  const std::string url = GameSettings::Get("store_web_url");
#endif
  if (!url.empty()) OpenLink(url);
}
