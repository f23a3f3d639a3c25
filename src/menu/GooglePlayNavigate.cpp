/*
 * Opens a store address from the settings, chosen by platform at compile time; an empty setting
 * makes the button do nothing.
 */
#include "menu/GooglePlayNavigate.h"

#include "data/GameSettings.h"
#include "menu/OpenLink.h"

void GooglePlayNavigate::ClickButton() {
#ifdef __ANDROID__
  const std::string url = GameSettings::Get("store_app_url");
#else
  const std::string url = GameSettings::Get("store_web_url");
#endif
  if (!url.empty()) OpenLink(url);
}
