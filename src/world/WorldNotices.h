#pragma once

#include <string>

namespace engine {
class Sprite;
}

// The menu's and the loader's notices to the player: a pop-up notice, and a
// message box for a world that could not be opened.
namespace WorldNotices {

void ShowPopup(const std::string& text, const engine::Sprite* sprite = nullptr);
void ShowWorldNotOpened(int world_index);

// The message shown when a world file cannot be opened.
std::string WorldNotOpenedText(int world_index);

}  // namespace WorldNotices
