#pragma once

#include <string>

// Opens one of the menu's links; where nothing can open links the player is
// told, with the address to open by hand.
void OpenLink(const std::string& url);
