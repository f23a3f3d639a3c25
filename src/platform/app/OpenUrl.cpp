/*
 * Hands a link to the system through SDL after recording it, so the last link asked for is known
 * even when the run is headless or opening fails.
 */
#include "platform/app/OpenUrl.h"

#include <SDL.h>

#include <cstdlib>
#include <string_view>

#if defined(__linux__) && !defined(__ANDROID__)
#include <unistd.h>
#endif

#include "platform/app/App.h"
#include "platform/core/Log.h"

namespace engine {
namespace {

std::string g_lastUrl;

// SDL hands links to xdg-open on a Linux desktop and reports success even when
// it is not installed: look for it first.
bool HasLinkHandler() {
#if defined(__linux__) && !defined(__ANDROID__)
  const char* path = std::getenv("PATH");
  std::string_view rest = path ? path : "";
  while (!rest.empty()) {
    const size_t colon = rest.find(':');
    const std::string dir(rest.substr(0, colon));
    // The last entry has no colon after it, so rest becomes empty and ends the loop.
    rest = colon == std::string_view::npos ? std::string_view() : rest.substr(colon + 1);
    // An empty entry, as in "/usr/bin::/bin", is skipped; it would otherwise test for /xdg-open in
    // the root.
    if (!dir.empty() && ::access((dir + "/xdg-open").c_str(), X_OK) == 0) return true;
  }
  return false;
#else
  return true;
#endif
}

}  // namespace

bool OpenURL(const std::string& url) {
  g_lastUrl = url;
  const App* app = App::Current();
  // Having no current app counts as headless: nothing is launched and the call succeeds.
  if (!app || app->options().headless) {
    Log::Info("link (not opened in this run): ", url);
    return true;
  }
  if (!HasLinkHandler()) {
    Log::Warning("cannot open ", url, ": no program here opens links (xdg-open is not installed)");
    return false;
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
