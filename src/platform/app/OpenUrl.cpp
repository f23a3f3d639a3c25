#include "platform/app/OpenUrl.h"

#include <SDL.h>

#include "platform/app/App.h"
#include "platform/core/Log.h"

namespace engine {
namespace {
std::string g_lastUrl;
}

bool OpenURL(const std::string& url) {
  g_lastUrl = url;
  const App* app = App::Current();
  if (!app || app->options().headless) {
    Log::Info("link (not opened in this run): ", url);
    return true;
  }
  if (SDL_OpenURL(url.c_str()) != 0) {
    Log::Warning("cannot open ", url, ": ", SDL_GetError());
    return false;
  }
  return true;
}

const std::string& LastOpenedURL() {
  return g_lastUrl;
}

}  // namespace engine
