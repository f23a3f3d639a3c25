/*
 * Feeds pointer, touch, key and text input to Input and checks what a game reads afterwards.
 * Events come in as SDL events through HandleEvent or through the Inject calls, wait, and take
 * effect at the next BeginFrame, so the tests go in the order feed, begin frame, read. Input and
 * Screen are static and shared between tests, which is why the fixture resets the one and fixes
 * the size of the other first.
 */
#include <SDL.h>
#include <gtest/gtest.h>

#include "platform/input/Input.h"
#include "platform/render/Screen.h"

using namespace engine;

namespace {

class InputTest : public ::testing::Test {
 protected:
  // SDL gives finger positions as fractions of the window. With 1000 by 500 they turn into round
  // pixels, and the unequal sides would expose mixed-up axes.
  void SetUp() override {
    Input::Reset();
    Screen::SetSize(1000, 500);
  }
};

// SDL_Event is a union, so the member to fill depends on the type: motion for moves, button for
// presses and releases. Passing SDL_TOUCH_MOUSEID as which marks a mouse event that SDL made from
// a finger.
SDL_Event Mouse(Uint32 type, int x, int y, Uint32 which = 0) {
  SDL_Event e{};
  e.type = type;
  if (type == SDL_MOUSEMOTION) {
    e.motion.which = which;
    e.motion.x = x;
    e.motion.y = y;
  } else {
    e.button.which = which;
    e.button.button = SDL_BUTTON_LEFT;
    e.button.x = x;
    e.button.y = y;
  }
  return e;
}

// The default touch device differs from SDL_MOUSE_TOUCHID, so the finger counts as a real one
// unless a test says otherwise.
SDL_Event Finger(Uint32 type, SDL_FingerID id, float x, float y, SDL_TouchID touch = 7) {
  SDL_Event e{};
  e.type = type;
  e.tfinger.touchId = touch;
  e.tfinger.fingerId = id;
  e.tfinger.x = x;
  e.tfinger.y = y;
  return e;
}

SDL_Event Key(Uint32 type, SDL_Keycode sym, bool repeat = false) {
  SDL_Event e{};
  e.type = type;
  e.key.keysym.sym = sym;
  e.key.repeat = repeat;
  return e;
}

}  // namespace

TEST_F(InputTest, PointerFlagsLastOneFrame) {
  Input::InjectPointerDown(10, 20);
  EXPECT_FALSE(Input::GetMouseButton());  // nothing counts before the frame begins
  Input::BeginFrame();
  EXPECT_TRUE(Input::GetMouseButtonDown());
  EXPECT_TRUE(Input::GetMouseButton());
  EXPECT_FALSE(Input::GetMouseButtonUp());
  EXPECT_EQ(Input::mousePosition(), Vector2(10, 20));

  Input::InjectPointerMove(15, 25);
  Input::BeginFrame();
  EXPECT_FALSE(Input::GetMouseButtonDown());
  EXPECT_TRUE(Input::GetMouseButton());
  ASSERT_EQ(Input::touchCount(), 1);
  EXPECT_EQ(Input::touches()[0].phase, TouchPhase::kMoved);
  // The delta is measured from the previous frame's position: (15, 25) - (10, 20).
  EXPECT_EQ(Input::touches()[0].delta, Vector2(5, 5));

  Input::InjectPointerUp();
  Input::BeginFrame();
  EXPECT_TRUE(Input::GetMouseButtonUp());
  EXPECT_FALSE(Input::GetMouseButton());
  // A lifted touch stays listed for the one frame that reports its end, although the button
  // already reads as not held.
  ASSERT_EQ(Input::touchCount(), 1);
  EXPECT_EQ(Input::touches()[0].phase, TouchPhase::kEnded);

  Input::BeginFrame();
  EXPECT_FALSE(Input::GetMouseButtonUp());
  EXPECT_EQ(Input::touchCount(), 0);
}

TEST_F(InputTest, QuickTapInsideOneFrameIsBothDownAndUp) {
  Input::InjectPointerDown(5, 5);
  Input::InjectPointerUp();
  Input::InjectPointerDown(8, 8);  // second press waits: the first one must not be lost
  Input::BeginFrame();
  EXPECT_TRUE(Input::GetMouseButtonDown());
  EXPECT_TRUE(Input::GetMouseButtonUp());
  EXPECT_FALSE(Input::GetMouseButton());
  ASSERT_EQ(Input::touchCount(), 1);
  // The phase can hold a single value, so a tap that starts and finishes within a frame is told by
  // these two flags.
  EXPECT_TRUE(Input::touches()[0].began && Input::touches()[0].ended);
  Input::BeginFrame();
  EXPECT_TRUE(Input::GetMouseButtonDown());
  EXPECT_EQ(Input::mousePosition(), Vector2(8, 8));
}

TEST_F(InputTest, MouseMirroredAsTouchCountsOnce) {
  // SDL reports one click as a mouse event and as a finger of the mouse touch device.
  Input::HandleEvent(Mouse(SDL_MOUSEBUTTONDOWN, 100, 50));
  // The same spot as the click: 0.1 of 1000 is 100 and 0.1 of 500 is 50.
  Input::HandleEvent(Finger(SDL_FINGERDOWN, 1, 0.1f, 0.1f, SDL_MOUSE_TOUCHID));
  Input::BeginFrame();
  ASSERT_EQ(Input::touchCount(), 1);
  EXPECT_EQ(Input::touches()[0].id, Input::kMouseId);

  // On a phone the finger is real and the mouse made from it is ignored.
  Input::HandleEvent(Mouse(SDL_MOUSEBUTTONUP, 100, 50));
  Input::HandleEvent(Finger(SDL_FINGERDOWN, 42, 0.5f, 0.5f));
  Input::HandleEvent(Mouse(SDL_MOUSEBUTTONDOWN, 500, 250, SDL_TOUCH_MOUSEID));
  // The first frame still lists the mouse touch as ended; the second drops it and leaves the
  // finger alone in the list.
  Input::BeginFrame();
  Input::BeginFrame();
  ASSERT_EQ(Input::touchCount(), 1);
  // Input hands out its own small ids, so SDL's finger 42 becomes 0.
  EXPECT_EQ(Input::touches()[0].id, 0);
  EXPECT_EQ(Input::touches()[0].position, Vector2(500, 250));
}

TEST_F(InputTest, MultiTouchKeepsFirstFingerPrimary) {
  Input::HandleEvent(Finger(SDL_FINGERDOWN, 11, 0.1f, 0.2f));
  Input::BeginFrame();
  Input::HandleEvent(Finger(SDL_FINGERDOWN, 12, 0.9f, 0.8f));
  // Pressing and moving within one frame still reads as began, but at the later position: 0.8 of
  // 1000 and 0.8 of 500.
  Input::HandleEvent(Finger(SDL_FINGERMOTION, 12, 0.8f, 0.8f));
  Input::BeginFrame();
  ASSERT_EQ(Input::touchCount(), 2);
  EXPECT_EQ(Input::touches()[1].id, 1);
  EXPECT_EQ(Input::touches()[1].phase, TouchPhase::kBegan);
  EXPECT_EQ(Input::touches()[1].position, Vector2(800, 400));
  EXPECT_EQ(Input::primaryPointerId(), 0);
  EXPECT_EQ(Input::mousePosition(), Vector2(100, 100));
  EXPECT_FALSE(Input::GetMouseButtonDown());  // the second finger is not the primary pointer

  Input::HandleEvent(Finger(SDL_FINGERUP, 11, 0.1f, 0.2f));
  Input::BeginFrame();
  EXPECT_TRUE(Input::GetMouseButtonUp());
  // A finger lifting frees its id for the next one.
  Input::HandleEvent(Finger(SDL_FINGERDOWN, 13, 0.5f, 0.5f));
  Input::BeginFrame();
  // Finger 12 is still down and keeps index 1's old id, moving up to index 0. The new finger comes
  // last in the list yet takes the freed id 0, and it becomes the primary pointer.
  ASSERT_EQ(Input::touchCount(), 2);
  EXPECT_EQ(Input::touches()[1].id, 0);
  EXPECT_TRUE(Input::GetMouseButtonDown());
}

TEST_F(InputTest, KeysByNameHeldDownAndUp) {
  Input::HandleEvent(Key(SDL_KEYDOWN, SDLK_a));
  Input::HandleEvent(Key(SDL_KEYDOWN, SDLK_F12));
  Input::BeginFrame();
  // Key names ignore case: the same press is found as "A" and as "a".
  EXPECT_TRUE(Input::GetKeyDown("A"));
  EXPECT_TRUE(Input::GetKey("a"));
  EXPECT_TRUE(Input::GetKeyDown("F12"));
  EXPECT_FALSE(Input::GetKey("D"));

  Input::HandleEvent(Key(SDL_KEYDOWN, SDLK_a, true));  // auto-repeat is not a new press
  Input::BeginFrame();
  EXPECT_FALSE(Input::GetKeyDown("A"));
  EXPECT_TRUE(Input::GetKey("A"));

  Input::HandleEvent(Key(SDL_KEYUP, SDLK_a));
  Input::BeginFrame();
  EXPECT_TRUE(Input::GetKeyUp("A"));
  EXPECT_FALSE(Input::GetKey("A"));
  EXPECT_TRUE(Input::GetKey("F12"));

  for (const char* name :
       {"A", "D", "W", "T", "I", "F12", "Escape", "Left", "Right", "Up", "Space"})
    EXPECT_TRUE(Input::InjectKey(name, true)) << name;
  // The result tells whether the name is known, so a misspelt key in a script is noticed.
  EXPECT_FALSE(Input::InjectKey("NoSuchKey", true));
  Input::BeginFrame();
  EXPECT_TRUE(Input::GetKeyDown("Space"));
  EXPECT_TRUE(Input::GetKey("Escape"));

  // Once the window loses focus, the release of a held key may go to another window. Input
  // therefore lets go of held keys itself and reports them as released in that frame.
  SDL_Event focus{};
  focus.type = SDL_WINDOWEVENT;
  focus.window.event = SDL_WINDOWEVENT_FOCUS_LOST;
  Input::HandleEvent(focus);
  Input::BeginFrame();
  EXPECT_FALSE(Input::GetKey("Space"));
  EXPECT_TRUE(Input::GetKeyUp("Space"));
}

TEST_F(InputTest, TypedTextIsThisFramesOnly) {
  // Injected text and SDL text join one string in order of arrival, with multi-byte UTF-8
  // characters kept whole.
  Input::InjectText("Wörld ");
  SDL_Event text{};
  text.type = SDL_TEXTINPUT;
  SDL_strlcpy(text.text.text, "名前", sizeof(text.text.text));
  Input::HandleEvent(text);
  Input::BeginFrame();
  EXPECT_EQ(Input::inputString(), "Wörld 名前");
  Input::BeginFrame();
  EXPECT_EQ(Input::inputString(), "");
}
