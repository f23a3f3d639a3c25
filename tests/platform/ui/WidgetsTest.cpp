/*
 * Drives the widgets through injected pointer, text and key input and checks the value, look and
 * notifications that come out. A test places elements with Box in screen pixels, adds the widget,
 * connects its parts by hand and then presses, drags or types. The fixture's pointer helpers run a
 * frame after the input they inject, so results can be read straight after the call, while
 * injected text and keys need an explicit Frame. Listeners append to a vector, which checks the
 * number of notifications as well as their values.
 */
#include <string>
#include <vector>

#include "UiFixture.h"
#include "platform/ui/Button.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Dropdown.h"
#include "platform/ui/InputField.h"
#include "platform/ui/Joystick.h"
#include "platform/ui/ScrollView.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Text.h"
#include "platform/ui/Toggle.h"
#include "platform/ui/VerticalLayoutGroup.h"

using namespace engine;
using engine::test::UiTest;

namespace {

class WidgetsTest : public UiTest {};

}  // namespace

TEST_F(WidgetsTest, ButtonClicksOnlyWhileInteractable) {
  Entity* e = Box("Play", {0, 0, 200, 80});
  auto* button = e->AddComponent<Button>();
  int clicks = 0;
  button->onClick.AddListener([&] { ++clicks; });
  // Down and Up are separate here because the pressed state and its tint exist only between them.
  Down({100, 40});
  EXPECT_TRUE(button->isPressed());
  EXPECT_NE(e->GetComponent<Image>()->stateTint, button->normalColor);  // pressed look
  Up();
  EXPECT_EQ(clicks, 1);
  EXPECT_EQ(e->GetComponent<Image>()->stateTint, button->normalColor);

  // Two ways to switch the button off are tried in turn: its own flag, then a group on the canvas
  // above it with the button's own flag back on. The count staying at 1 covers both taps.
  button->interactable = false;
  Tap({100, 40});
  canvas->AddComponent<CanvasGroup>()->interactable = false;
  button->interactable = true;
  Tap({100, 40});
  EXPECT_EQ(clicks, 1);
}

TEST_F(WidgetsTest, SliderFollowsPressAndDragWithinItsRange) {
  Entity* e = Box("Volume", {100, 0, 200, 20});
  Entity* fill = Box("Fill", {100, 0, 200, 20}, e);
  fill->GetComponent<RectTransform>()->Stretch();
  auto* slider = e->AddComponent<Slider>();
  slider->fillRect = fill->GetComponent<RectTransform>();
  std::vector<float> seen;
  slider->onValueChanged.AddListener([&](float v) { seen.push_back(v); });

  // The track runs from x 100 to 300, so 150 gives (150 - 100) / 200 = 0.25 and a fill 50 pixels
  // wide.
  Down({150, 10});  // a quarter along the track
  EXPECT_FLOAT_EQ(slider->value(), 0.25f);
  EXPECT_NEAR(fill->GetComponent<RectTransform>()->ScreenRect().width, 50, 1e-3);
  MoveTo({200, 10});
  MoveTo({500, 10});  // past the end: clamped
  Up();
  EXPECT_FLOAT_EQ(slider->value(), 1);
  // One entry for the press and one for each move; the release adds none.
  EXPECT_EQ(seen, (std::vector<float>{0.25f, 0.5f, 1}));

  slider->minValue = 0;
  slider->maxValue = 10;
  slider->wholeNumbers = true;
  // With wholeNumbers set, 3.6 is rounded to 4. The list is cleared afterwards so that it records
  // just the repeated value.
  slider->SetValue(3.6f);
  EXPECT_FLOAT_EQ(slider->value(), 4);
  seen.clear();
  slider->SetValue(4);  // no change, no call
  EXPECT_TRUE(seen.empty());
}

TEST_F(WidgetsTest, ToggleFlipsOnTapAndShowsItsCheck) {
  Entity* e = Box("Zoom", {0, 0, 40, 40});
  Entity* check = Box("Check", {0, 0, 40, 40}, e);
  auto* toggle = e->AddComponent<Toggle>();
  toggle->graphic = check->GetComponent<Image>();
  // Starts from a known off state; the check image must already be hidden before the first tap.
  toggle->SetIsOnWithoutNotify(false);
  std::vector<bool> seen;
  toggle->onValueChanged.AddListener([&](bool on) { seen.push_back(on); });
  EXPECT_FALSE(check->GetComponent<Image>()->enabled());
  Tap({20, 20});
  EXPECT_TRUE(toggle->isOn());
  EXPECT_TRUE(check->GetComponent<Image>()->enabled());
  Tap({20, 20});
  toggle->SetIsOn(false);  // already off: nothing to report
  EXPECT_EQ(seen, (std::vector<bool>{true, false}));
}

TEST_F(WidgetsTest, DropdownOpensAListAndTakesTheChosenOption) {
  Entity* e = Box("Mode", {100, 100, 200, 40});
  Entity* caption = Box("Label", {100, 100, 200, 40}, e);
  auto* dropdown = e->AddComponent<Dropdown>();
  dropdown->captionText = caption->AddComponent<Text>();
  dropdown->options = {"Survival", "Creative", "Peaceful"};
  // The options have to be filled in first, since this call also writes the caption from the
  // option at index 0.
  dropdown->SetValueWithoutNotify(0);
  std::vector<int> seen;
  dropdown->onValueChanged.AddListener([&](int v) { seen.push_back(v); });
  EXPECT_EQ(caption->GetComponent<Text>()->text, "Survival");

  Tap({200, 120});
  ASSERT_TRUE(dropdown->isExpanded());
  // The dropdown makes the option entities itself, so the test can reach them only by their text.
  const auto items = events().FindElementsByText("Peaceful");
  ASSERT_EQ(items.size(), 1u);
  const Rect r = items[0]->GetComponent<RectTransform>()->ScreenRect();
  EXPECT_GE(r.y, 140);  // listed below the control
  Tap({r.x + r.width / 2, r.y + r.height / 2});
  EXPECT_FALSE(dropdown->isExpanded());
  EXPECT_EQ(dropdown->value(), 2);
  EXPECT_EQ(caption->GetComponent<Text>()->text, "Peaceful");
  EXPECT_TRUE(events().FindElementsByText("Creative").empty());  // the list is gone

  // A tap beside the open list closes it and changes nothing.
  Tap({200, 120});
  ASSERT_TRUE(dropdown->isExpanded());
  Tap({700, 500});
  EXPECT_FALSE(dropdown->isExpanded());
  // One entry for the choice of index 2; opening the list and closing it unused report nothing.
  EXPECT_EQ(seen, (std::vector<int>{2}));
}

TEST_F(WidgetsTest, InputFieldTakesTypedTextWhileFocused) {
  Entity* e = Box("Name", {0, 0, 300, 40});
  Entity* label = Box("Text", {0, 0, 300, 40}, e);
  Entity* hint = Box("Placeholder", {0, 0, 300, 40}, e);
  auto* field = e->AddComponent<InputField>();
  field->textComponent = label->AddComponent<Text>();
  field->placeholder = hint->GetComponent<Image>();
  field->characterLimit = 5;
  std::vector<std::string> ended;
  field->onEndEdit.AddListener([&](const std::string& s) { ended.push_back(s); });

  Input::InjectText("ignored");  // nobody has focus
  Frame();
  EXPECT_EQ(field->text(), "");
  Tap({100, 20});
  EXPECT_TRUE(field->isFocused());
  EXPECT_TRUE(Input::textInputActive());
  Input::InjectText("Wörld\n!!");  // cut at five letters, not five bytes; no line breaks
  Frame();
  EXPECT_EQ(field->text(), "Wörld");
  EXPECT_EQ(label->GetComponent<Text>()->text, "Wörld");
  EXPECT_FALSE(hint->GetComponent<Image>()->enabled());
  // The press removes one letter, and the frame after the release must not remove another.
  Input::InjectKey("Backspace", true);
  Frame();
  Input::InjectKey("Backspace", false);
  Frame();
  EXPECT_EQ(field->text(), "Wörl");

  Tap({600, 500});  // a tap elsewhere ends the edit
  EXPECT_FALSE(field->isFocused());
  EXPECT_FALSE(Input::textInputActive());
  EXPECT_EQ(ended, (std::vector<std::string>{"Wörl"}));

  Tap({100, 20});
  // All three arrive in one frame, and the result depends on their order: Backspace turns "Wörl"
  // into "Wör", the text makes it "Wörd", and Return ends the edit. Text before Backspace would
  // leave "Wörl".
  Input::InjectKey("Backspace", true);
  Input::InjectText("d");
  Input::InjectKey("Return", true);
  Frame();
  EXPECT_EQ(ended, (std::vector<std::string>{"Wörl", "Wörd"}));
  EXPECT_EQ(events().currentSelected(), nullptr);
}

TEST_F(WidgetsTest, ScrollViewDragsWithinItsContent) {
  Entity* view = Box("Worlds", {0, 0, 200, 100});
  Entity* content = scene.CreateEntity("Content", view);
  auto* c = content->AddComponent<RectTransform>();
  // Anchored along the view's top edge with the pivot at its own top, the content has
  // anchoredPosition.y 0 when unscrolled, and the value grows as the content moves up.
  c->anchorMin = {0, 1};
  c->anchorMax = {1, 1};
  c->pivot = {0.5f, 1};
  c->sizeDelta = {0, 300};  // three times the viewport
  Entity* row = Box("Row 0", {0, 0, 200, 50}, content);
  auto* scroll = view->AddComponent<ScrollView>();
  scroll->content = c;
  EXPECT_FLOAT_EQ(scroll->verticalNormalizedPosition(), 1);

  Drag({100, 90}, {100, 40});  // up by 50: shows what is further down
  EXPECT_NEAR(c->anchoredPosition.y, 50, 1e-3);
  // The drag covers 85 pixels from an offset of 50, which would give -35 without the limit at 0.
  Drag({100, 10}, {100, 95});  // far down: stops with the top at the top
  EXPECT_NEAR(c->anchoredPosition.y, 0, 1e-3);
  // The furthest offset is content height less view height, 300 - 100 = 200, where the normalized
  // position is 0.
  scroll->ScrollBy(1000);
  EXPECT_NEAR(c->anchoredPosition.y, 200, 1e-3);
  EXPECT_FLOAT_EQ(scroll->verticalNormalizedPosition(), 0);
  // Row 0 is now above the viewport: clipped away, not hit.
  EXPECT_TRUE(events().FindElements("Row 0").empty());
  EXPECT_EQ(events().RaycastAll({100, 10}), (std::vector<Entity*>{view}));
  (void)row;

  // Content shorter than the view stays at its top.
  c->sizeDelta = {0, 50};
  // The offset is still 200 from before. The size was changed directly, so Clamp is called to
  // bring it back into the new range, which is just 0.
  scroll->Clamp();
  EXPECT_NEAR(c->anchoredPosition.y, 0, 1e-3);
}

TEST_F(WidgetsTest, JoystickOffsetFollowsTheFingerWithinItsRange) {
  Entity* base = Box("Joystick", {100, 400, 200, 200});
  Entity* knob = Box("Handle", {150, 450, 100, 100}, base);
  auto* h = knob->GetComponent<RectTransform>();
  // Centred anchors and pivot make a zero anchoredPosition the middle of the base, so the handle's
  // offset can be measured from there.
  h->anchorMin = h->anchorMax = h->pivot = {0.5f, 0.5f};
  h->anchoredPosition = {};
  auto* stick = base->AddComponent<Joystick>();
  stick->handle = h;

  Down({200, 500});  // the centre
  EXPECT_EQ(stick->StickOffset(), Vector2(0, 0));
  MoveTo({230, 500});
  MoveTo({250, 460});  // right 50, up 40 (screen y grows downwards)
  // From the centre (200, 500) to (250, 460) is 50 right and 40 up. The range is 100 here, so
  // Horizontal is 50 / 100 = 0.5.
  EXPECT_NEAR(stick->StickOffset().x, 50, 1e-3);
  EXPECT_NEAR(stick->StickOffset().y, 40, 1e-3);
  EXPECT_NEAR(stick->Horizontal(), 0.5f, 1e-3);
  MoveTo({500, 500});  // far right: held at the rim
  EXPECT_NEAR(stick->StickOffset().x, 100, 1e-3);
  EXPECT_NEAR(stick->Vertical(), 0, 1e-3);
  Up();
  EXPECT_EQ(stick->StickOffset(), Vector2(0, 0));
  EXPECT_EQ(stick->Horizontal(), 0);
}

TEST_F(WidgetsTest, LayoutGroupStacksActiveChildrenAndFitsThem) {
  Entity* list = Box("Content", {0, 0, 200, 10});
  auto* group = list->AddComponent<VerticalLayoutGroup>();
  group->spacing = 5;
  group->paddingTop = group->paddingBottom = 10;
  group->paddingLeft = 20;
  Entity* rows[3];
  // The rows start far from the list and 50 wide, so the rectangles checked below can only come
  // from the layout.
  for (int i = 0; i < 3; ++i) rows[i] = Box("Row " + std::to_string(i), {500, 500, 50, 40}, list);
  rows[1]->SetActive(false);
  Frame();
  const Rect a = rows[0]->GetComponent<RectTransform>()->ScreenRect();
  const Rect c = rows[2]->GetComponent<RectTransform>()->ScreenRect();
  // Left padding 20 leaves 200 - 20 = 180 of width. The second visible row starts at 10 + 40 + 5 =
  // 55.
  EXPECT_EQ(a, (Rect{20, 10, 180, 40}));
  EXPECT_EQ(c, (Rect{20, 55, 180, 40}));  // the hidden row takes no room
  // 10 + 40 + 5 + 40 + 10 = 105: the group also resizes the list itself, which began 10 high.
  EXPECT_FLOAT_EQ(list->GetComponent<RectTransform>()->ScreenRect().height, 105);
}
