#pragma once

#include <string>

namespace engine {
class Entity;
class Sprite;
}  // namespace engine

// The menu's and the game's notices about worlds: pop-up notices, and message
// boxes for a world that could not be opened, saved or created.
namespace WorldNotices {

void ShowPopup(const std::string& text, const engine::Sprite* sprite = nullptr);

// A message box with a header and a message (a plain panel in a scene
// without the game's message box); every one is kept among the notices.
// Returns the window, or null when the scene has no canvas for it.
engine::Entity* ShowMessage(const std::string& header, const std::string& message);

// The world file could not be opened: closing the box goes back to the menu.
void ShowWorldNotOpened(int world_index);
// A save failed for `reason` (the system's words, "No space left on device").
// `leaving`: the player pressed the leave button and may press it again to
// leave without saving.
engine::Entity* ShowWorldNotSaved(const std::string& reason, bool leaving);
void ShowWorldNotCreated(const std::string& name, const std::string& reason);

// The message shown when a world file cannot be opened.
std::string WorldNotOpenedText(int world_index);

}  // namespace WorldNotices
