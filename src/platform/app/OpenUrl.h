#pragma once

#include <string>

namespace engine {

// Opens a link in the system's browser or store app. In a headless run
// nothing is launched; the link is logged and remembered, so scripts and
// tests can see what a button would open. False when nothing here can open
// links, so the caller can tell the player.
bool OpenURL(const std::string& url);
// The last link asked for (headless or not); empty before any.
const std::string& LastOpenedURL();

}  // namespace engine
