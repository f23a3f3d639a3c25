#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/Math.h"

union SDL_Event;

namespace engine {

enum class TouchPhase { kBegan, kMoved, kStationary, kEnded };

// One finger (or the mouse / scripted pointer, id kMouseId) as seen this frame.
struct Touch {
  int id = 0;
  Vector2 position;       // screen pixels, y down
  Vector2 startPosition;  // where it went down
  Vector2 delta;          // movement this frame
  TouchPhase phase = TouchPhase::kStationary;
  bool began = false;  // went down this frame
  bool ended = false;  // went up this frame (a quick tap can both begin and end)
};

// The player's input as one state: touches, the mouse as one more touch, the
// keyboard and typed text. Events collect between frames; BeginFrame() makes
// them this frame's input, so real and scripted input behave the same way.
class Input {
 public:
  static constexpr int kMouseId = -1;

  // Call once at the start of each frame, after that frame's events are in.
  static void BeginFrame();
  static void HandleEvent(const SDL_Event& event);
  // Forget everything (scene tests, app start).
  static void Reset();
  // Off: a second finger down while one is held is ignored. On by default.
  static void SetMultiTouchEnabled(bool enabled);
  static bool multiTouchEnabled();

  // Scripted input, the same path as the real events.
  static void InjectPointerDown(float x, float y);
  static void InjectPointerMove(float x, float y);
  static void InjectPointerUp();
  // False for a key name nobody knows.
  static bool InjectKey(std::string_view name, bool down);
  static void InjectText(std::string_view utf8);
  static void InjectScroll(float amount);

  // The primary pointer, button 0: the mouse, or the first finger of a touch.
  static bool GetMouseButton(int button = 0);
  static bool GetMouseButtonDown(int button = 0);
  static bool GetMouseButtonUp(int button = 0);
  static Vector2 mousePosition();
  static int primaryPointerId();

  // Every pointer held this frame or released in it, in the order they went down.
  static const std::vector<Touch>& touches();
  static int touchCount() { return int(touches().size()); }
  // The mouse is known (it moved or clicked): it can hover over the interface.
  static bool mousePresent();

  // Keys by name: "A", "D", "Space", "Escape", "F12", "Left", "Return", "Backspace".
  static bool GetKey(std::string_view name);
  static bool GetKeyDown(std::string_view name);
  static bool GetKeyUp(std::string_view name);
  // The canonical name of a key ("a" -> "A"), or "" when unknown.
  static std::string KeyName(std::string_view name);

  // Text typed this frame (UTF-8) and the mouse wheel (positive = away from the user).
  static const std::string& inputString();
  static float mouseScrollDelta();

  // The text input (soft keyboard on phones) runs while a text field has focus.
  static void StartTextInput();
  static void StopTextInput();
  static bool textInputActive();
};

}  // namespace engine
