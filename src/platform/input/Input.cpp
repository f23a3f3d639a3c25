/*
 * Turns SDL events and injected input into a state that stays fixed for a frame. HandleEvent and
 * the Inject calls only queue events; BeginFrame clears what belonged to the last frame, applies
 * the queue in order and works out each touch's phase. The getters read the result, so input
 * queued during a frame shows up after the next BeginFrame. Mouse and fingers share one list of
 * touches, and one of them at a time is the primary pointer that the mouse getters report.
 */
#include "platform/input/Input.h"

#include <SDL.h>

#include <algorithm>
#include <deque>
#include <map>
#include <set>

#include "platform/render/Screen.h"

namespace engine {
namespace {

// An input event waiting for the next frame.
struct PendingEvent {
  enum Kind { kDown, kMove, kUp, kKey, kText, kScroll, kReleaseAll };
  explicit PendingEvent(Kind k, int p = 0, Vector2 at = {}) : kind(k), pointer(p), position(at) {}
  Kind kind;
  int pointer = 0;
  Vector2 position;
  // The key name for kKey, the typed characters for kText.
  std::string text;
  bool down = false;
  float amount = 0;
};

struct InputState {
  std::deque<PendingEvent> pending;
  std::vector<Touch> touches;
  std::map<SDL_FingerID, int> fingerIds;  // SDL finger -> our small id, while held
  // Keeps the last primary pointer after its release; primaryHeld tells whether it is still down.
  int primary = Input::kMouseId;
  bool primaryHeld = false;
  bool primaryDown = false;
  bool primaryUp = false;
  Vector2 pointerPosition;
  bool mousePresent = false;
  // The transparent comparison lets HasKey look up a string_view without building a string.
  std::set<std::string, std::less<>> keysHeld, keysDown, keysUp;
  std::string text;
  float scroll = 0;
  bool textInput = false;
  bool multiTouch = true;
};

InputState& S() {
  static InputState state;
  return state;
}

void Push(PendingEvent e) {
  S().pending.push_back(std::move(e));
}

// The pointer is good only until touches grows or is erased from. Ended touches stay in the list
// until the next BeginFrame.
Touch* FindTouch(int id, bool includeEnded) {
  for (Touch& t : S().touches)
    if (t.id == id && (includeEnded || !t.ended)) return &t;
  return nullptr;
}

// Gives the smallest number no held finger uses: with 0 and 1 held, lifting 0 makes the next
// finger 0 again. Returns -2 for an unknown finger when create is false.
int FingerId(SDL_FingerID finger, bool create) {
  InputState& s = S();
  auto it = s.fingerIds.find(finger);
  if (it != s.fingerIds.end()) return it->second;
  if (!create) return -2;
  int id = 0;
  while (std::any_of(s.fingerIds.begin(), s.fingerIds.end(),
                     [id](const auto& entry) { return entry.second == id; }))
    ++id;
  s.fingerIds[finger] = id;
  return id;
}

// False: the event must wait for the next frame (the same pointer already
// went up this frame, so a second press would be lost).
bool Apply(const PendingEvent& e) {
  InputState& s = S();
  switch (e.kind) {
    case PendingEvent::kDown: {
      // A press of a pointer that is already down counts as a move, so one pointer never has two
      // live touches.
      if (Touch* held = FindTouch(e.pointer, false)) {
        held->delta += e.position - held->position;
        held->position = e.position;
        break;
      }
      if (FindTouch(e.pointer, true)) return false;
      // One finger at a time unless the game asks for more.
      if (!s.multiTouch &&
          std::any_of(s.touches.begin(), s.touches.end(), [](const Touch& t) { return !t.ended; }))
        break;
      Touch t;
      t.id = e.pointer;
      t.position = t.startPosition = e.position;
      t.began = true;
      s.touches.push_back(t);
      // The first pointer down while none is primary takes the role. When it lifts, other fingers
      // still held do not inherit it; only a new press does.
      if (!s.primaryHeld) {
        s.primary = e.pointer;
        s.primaryHeld = true;
        s.primaryDown = true;
        s.pointerPosition = e.position;
      }
      if (e.pointer == Input::kMouseId) s.mousePresent = true;
      break;
    }
    case PendingEvent::kMove:
      if (Touch* t = FindTouch(e.pointer, false)) {
        t->delta += e.position - t->position;
        t->position = e.position;
      }
      if (e.pointer == Input::kMouseId) s.mousePresent = true;
      // Without a primary held, the mouse still moves the pointer, which gives hovering. Other
      // fingers never move it.
      if ((s.primaryHeld && s.primary == e.pointer) ||
          (!s.primaryHeld && e.pointer == Input::kMouseId))
        s.pointerPosition = e.position;
      break;
    // The event's position is not read; a final position has to come as a kMove before it.
    case PendingEvent::kUp:
      if (Touch* t = FindTouch(e.pointer, false)) {
        t->ended = true;
        if (s.primaryHeld && s.primary == e.pointer) {
          s.primaryHeld = false;
          s.primaryUp = true;
        }
      }
      break;
    case PendingEvent::kKey:
      if (e.down) {
        // Only a key that was not held yet counts as pressed this frame. A press and release
        // within one frame leaves it in both keysDown and keysUp, but not in keysHeld.
        if (s.keysHeld.insert(e.text).second) s.keysDown.insert(e.text);
      } else if (s.keysHeld.erase(e.text)) {
        s.keysUp.insert(e.text);
      }
      break;
    case PendingEvent::kText:
      s.text += e.text;
      break;
    case PendingEvent::kScroll:
      s.scroll += e.amount;
      break;
    // Ends the keys and the mouse button but leaves finger touches alone, since those get their
    // own up events.
    case PendingEvent::kReleaseAll:
      for (const std::string& k : s.keysHeld) s.keysUp.insert(k);
      s.keysHeld.clear();
      if (Touch* t = FindTouch(Input::kMouseId, false)) {
        t->ended = true;
        if (s.primaryHeld && s.primary == Input::kMouseId) {
          s.primaryHeld = false;
          s.primaryUp = true;
        }
      }
      break;
  }
  return true;
}

}  // namespace

// Call once per frame before reading any input. Touches that ended last frame are dropped first,
// which is what lets a waiting press of the same pointer through.
void Input::BeginFrame() {
  InputState& s = S();
  std::erase_if(s.touches, [](const Touch& t) { return t.ended; });
  for (Touch& t : s.touches) {
    t.began = false;
    t.delta = {};
  }
  s.primaryDown = s.primaryUp = false;
  s.keysDown.clear();
  s.keysUp.clear();
  s.text.clear();
  s.scroll = 0;
  // Stops at the first event that must wait and keeps everything behind it, so the order holds.
  // For down, up, down, up of one pointer in a single frame, the first pair is applied now and the
  // second in the next frame.
  while (!s.pending.empty()) {
    if (!Apply(s.pending.front())) break;
    s.pending.pop_front();
  }
  // Ended is tested first: a tap that starts and ends within one frame shows kEnded, with began
  // still true.
  for (Touch& t : s.touches) {
    if (t.ended)
      t.phase = TouchPhase::kEnded;
    else if (t.began)
      t.phase = TouchPhase::kBegan;
    else if (t.delta.x != 0 || t.delta.y != 0)
      t.phase = TouchPhase::kMoved;
    else
      t.phase = TouchPhase::kStationary;
  }
}

// Drops queued events, held keys and touches, and turns multi-touch back on. The text input flag
// survives because SDL's own text mode is not changed here. A finger still on the screen has lost
// its id, so its events are ignored until it is pressed again.
void Input::Reset() {
  const bool textInput = S().textInput;
  S() = InputState();
  S().textInput = textInput;
}

void Input::SetMultiTouchEnabled(bool enabled) {
  S().multiTouch = enabled;
}

bool Input::multiTouchEnabled() {
  return S().multiTouch;
}

void Input::HandleEvent(const SDL_Event& event) {
  InputState& s = S();
  switch (event.type) {
    // The mouse arrives twice when SDL mirrors it as a touch (or a touch as a
    // mouse): take mouse events from the real mouse and fingers from real fingers.
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
      if (event.button.which == SDL_TOUCH_MOUSEID || event.button.button != SDL_BUTTON_LEFT) break;
      Push(PendingEvent(event.type == SDL_MOUSEBUTTONDOWN ? PendingEvent::kDown : PendingEvent::kUp,
                        kMouseId, Vector2(float(event.button.x), float(event.button.y))));
      break;
    case SDL_MOUSEMOTION:
      if (event.motion.which == SDL_TOUCH_MOUSEID) break;
      Push(PendingEvent(PendingEvent::kMove, kMouseId,
                        Vector2(float(event.motion.x), float(event.motion.y))));
      break;
    case SDL_MOUSEWHEEL: {
      if (event.wheel.which == SDL_TOUCH_MOUSEID) break;
      float y = float(event.wheel.y);
      // SDL reports a flipped wheel with the opposite sign; negating it gives one direction for
      // both settings.
      if (event.wheel.direction == SDL_MOUSEWHEEL_FLIPPED) y = -y;
      PendingEvent e(PendingEvent::kScroll);
      e.amount = y;
      Push(e);
      break;
    }
    case SDL_FINGERDOWN:
    case SDL_FINGERMOTION:
    case SDL_FINGERUP: {
      if (event.tfinger.touchId == SDL_MOUSE_TOUCHID) break;
      // SDL gives finger positions as fractions of the window, so they are scaled to the screen
      // size.
      const Vector2 p(event.tfinger.x * float(Screen::width),
                      event.tfinger.y * float(Screen::height));
      if (event.type == SDL_FINGERDOWN) {
        Push(PendingEvent(PendingEvent::kDown, FingerId(event.tfinger.fingerId, true), p));
      } else {
        const int id = FingerId(event.tfinger.fingerId, false);
        if (id == -2) break;
        if (event.type == SDL_FINGERUP) {
          // kUp carries no movement into the touch, so the last position goes ahead as a move.
          Push(PendingEvent(PendingEvent::kMove, id, p));
          Push(PendingEvent(PendingEvent::kUp, id, p));
          // The id is free as soon as the up is queued. A new finger may take it before the next
          // frame; Apply then holds its press back until the old touch is gone.
          s.fingerIds.erase(event.tfinger.fingerId);
        } else {
          Push(PendingEvent(PendingEvent::kMove, id, p));
        }
      }
      break;
    }
    case SDL_KEYDOWN:
    case SDL_KEYUP: {
      // Auto-repeat is dropped, as a held key is already in keysHeld.
      if (event.key.repeat) break;
      const char* name = SDL_GetKeyName(event.key.keysym.sym);
      if (!name || !*name) break;
      PendingEvent e(PendingEvent::kKey);
      e.text = name;
      e.down = event.type == SDL_KEYDOWN;
      Push(std::move(e));
      break;
    }
    case SDL_TEXTINPUT: {
      PendingEvent e(PendingEvent::kText);
      e.text = event.text.text;
      Push(std::move(e));
      break;
    }
    case SDL_WINDOWEVENT:
      // Keys let go while another window has focus would stay held forever.
      if (event.window.event == SDL_WINDOWEVENT_FOCUS_LOST)
        Push(PendingEvent(PendingEvent::kReleaseAll));
      break;
    default:
      break;
  }
}

// The move comes first because a press of a mouse already held updates only the touch, not the
// pointer position.
void Input::InjectPointerDown(float x, float y) {
  Push(PendingEvent(PendingEvent::kMove, kMouseId, Vector2(x, y)));
  Push(PendingEvent(PendingEvent::kDown, kMouseId, Vector2(x, y)));
}

void Input::InjectPointerMove(float x, float y) {
  Push(PendingEvent(PendingEvent::kMove, kMouseId, Vector2(x, y)));
}

void Input::InjectPointerUp() {
  Push(PendingEvent(PendingEvent::kUp, kMouseId));
}

// Stores the name in SDL's spelling, the same one HandleEvent uses, so injected and real keys
// match. Returns false and queues nothing for a name SDL does not know.
bool Input::InjectKey(std::string_view name, bool down) {
  std::string key = KeyName(name);
  if (key.empty()) return false;
  PendingEvent e(PendingEvent::kKey);
  e.text = std::move(key);
  e.down = down;
  Push(std::move(e));
  return true;
}

void Input::InjectText(std::string_view utf8) {
  PendingEvent e(PendingEvent::kText);
  e.text = std::string(utf8);
  Push(std::move(e));
}

void Input::InjectScroll(float amount) {
  PendingEvent e(PendingEvent::kScroll);
  e.amount = amount;
  Push(e);
}

// Button 0 is the primary pointer, whether mouse or finger; other buttons read as not pressed.
bool Input::GetMouseButton(int button) {
  return button == 0 && S().primaryHeld;
}
bool Input::GetMouseButtonDown(int button) {
  return button == 0 && S().primaryDown;
}
bool Input::GetMouseButtonUp(int button) {
  return button == 0 && S().primaryUp;
}
Vector2 Input::mousePosition() {
  return S().pointerPosition;
}
int Input::primaryPointerId() {
  return S().primary;
}
// The list behind the reference changes with BeginFrame and Reset, so copy a touch to keep it
// longer.
const std::vector<Touch>& Input::touches() {
  return S().touches;
}
bool Input::mousePresent() {
  return S().mousePresent;
}

// Goes from name to key code and back, so spellings SDL treats alike become one: "space" gives
// "Space". Unknown names give an empty string.
std::string Input::KeyName(std::string_view name) {
  if (name.empty()) return "";
  const SDL_Keycode code = SDL_GetKeyFromName(std::string(name).c_str());
  if (code == SDLK_UNKNOWN) return "";
  const char* canonical = SDL_GetKeyName(code);
  return canonical ? canonical : "";
}

namespace {
// Tries the name as given first and asks SDL for its spelling only if that misses; with no keys in
// the set it skips both.
bool HasKey(const std::set<std::string, std::less<>>& keys, std::string_view name) {
  if (keys.empty()) return false;
  if (keys.count(name)) return true;
  const std::string canonical = Input::KeyName(name);
  return !canonical.empty() && keys.count(canonical);
}
}  // namespace

bool Input::GetKey(std::string_view name) {
  return HasKey(S().keysHeld, name);
}
bool Input::GetKeyDown(std::string_view name) {
  return HasKey(S().keysDown, name);
}
bool Input::GetKeyUp(std::string_view name) {
  return HasKey(S().keysUp, name);
}
const std::string& Input::inputString() {
  return S().text;
}
float Input::mouseScrollDelta() {
  return S().scroll;
}

// The flag is set even without SDL video, so textInputActive() also answers when there is no
// window.
void Input::StartTextInput() {
  S().textInput = true;
  if (SDL_WasInit(SDL_INIT_VIDEO)) SDL_StartTextInput();
}

void Input::StopTextInput() {
  S().textInput = false;
  if (SDL_WasInit(SDL_INIT_VIDEO)) SDL_StopTextInput();
}

bool Input::textInputActive() {
  return S().textInput;
}

}  // namespace engine
