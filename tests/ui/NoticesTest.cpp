/*
 * Drives the notice panel and the message box windows in a test scene, one frame at a time. A
 * posted notice waits in popup_list; its show then runs through is_showing, has_rolled_out and
 * has_showed, with timer as the place within a phase and the panel's x as the visible result. The
 * message box has no such queue: Show opens a window at once and returns it.
 */
#include <string>
#include <vector>

#include "support/GameUiFixture.h"
#include "platform/app/Automation.h"
#include "platform/render/Sprite.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "ui/BrumoraMessageBox.h"
#include "ui/PopupManager.h"

namespace uitest {
namespace {

class PopupTest : public GameUiTest {
 protected:
  // The base comes first: it supplies the canvas the panel is spawned under.
  void SetUp() override {
    GameUiTest::SetUp();
    panel = Spawn("Prefabs/UI/Notices/Popup", canvas);
    ASSERT_NE(panel, nullptr);
    popups = panel->GetComponent<PopupManager>();
    ASSERT_NE(popups, nullptr);
    rect = panel->GetComponent<RectTransform>();
    text = panel->Find("Text")->GetComponent<Text>();
    image = panel->Find("Image")->GetComponent<Image>();
  }
  float X() const { return rect->anchoredPosition.x; }

  Entity* panel = nullptr;
  PopupManager* popups = nullptr;
  RectTransform* rect = nullptr;
  Text* text = nullptr;
  Image* image = nullptr;
};

TEST_F(PopupTest, EasingStartsAndStopsSmoothly) {
  struct Case {
    float s, t;
  } cases[] = {{-1, 0}, {0, 0},   {0.25f, 0.103515625f}, {0.5f, 0.5f}, {0.75f, 0.896484375f},
               {1, 1},  {1.5f, 1}};
  for (const Case& c : cases) EXPECT_NEAR(PopupManager::Ease(c.s), c.t, 1e-6) << c.s;
}

// Three notices posted in one frame each get the whole show, in posting order:
// slide in for 1 s, rest 2 s at 175, slide out for 1 s, each frame eased.
TEST_F(PopupTest, ThreeNoticesInOneFrameShowInOrderAboutFourSecondsEach) {
  const float dt = 1 / 16.0f;  // exact in binary, so phase ends fall on known frames
  const float y = rect->anchoredPosition.y;
  EXPECT_EQ(X(), PopupManager::from_position);
  popups->ShowPopup("first");
  popups->ShowPopup("second");
  popups->ShowPopup("third");
  EXPECT_EQ(text->text, "");  // queuing draws nothing yet

  std::vector<std::string> shown;
  std::vector<int> starts;
  int frame = 0;
  float lastX = X();
  // A notice stays in the list until its show ends. Three shows take 3 * 62 = 186 frames, so the
  // limit of 400 stops only a show that hangs.
  while (!popups->popup_list.empty() && frame < 400) {
    const bool wasShowing = popups->is_showing;
    Frame(dt);
    // A start is the change of is_showing from false to true within one frame; the text must be
    // set by then.
    if (!wasShowing && popups->is_showing) {
      shown.push_back(text->text);
      starts.push_back(frame);
    }
    EXPECT_EQ(rect->anchoredPosition.y, y);
    EXPECT_GE(X(), -175);
    EXPECT_LE(X(), 175);
    // The frame that starts a show already moves the panel, hence strictly greater. At rest
    // has_rolled_out is set and has_showed is not, so neither this block nor the next applies.
    if (popups->is_showing && !popups->has_rolled_out) {  // sliding in
      EXPECT_GT(X(), lastX);
      EXPECT_NEAR(X(), -175 + 350 * PopupManager::Ease(popups->timer), 1e-3);
    }
    if (popups->has_showed) {  // sliding out
      EXPECT_LT(X(), lastX);
      EXPECT_NEAR(X(), 175 - 350 * PopupManager::Ease(popups->timer), 1e-3);
    }
    lastX = X();
    ++frame;
  }
  ASSERT_EQ(shown, (std::vector<std::string>{"first", "second", "third"}));
  EXPECT_FLOAT_EQ(X(), -175);
  EXPECT_FALSE(popups->is_showing);
  // Each phase change counts its frame twice: 62 frames, just under 4 s.
  EXPECT_EQ(starts[1] - starts[0], 62);
  // At 16 frames a second the slide in takes 16 frames, the rest adds 31 and the slide out 15, as
  // each shares its first frame with the phase before: 62. The next notice starts on the very next
  // frame, with no gap.
  EXPECT_EQ(starts[2] - starts[1], 62);
  EXPECT_EQ(frame - starts[2], 62);
}

TEST_F(PopupTest, PhasesAtSixtyFramesASecond) {
  popups->ShowPopup("hello");
  Frames(30);  // half way in, at 0.5 s
  EXPECT_TRUE(popups->is_showing);
  EXPECT_FALSE(popups->has_rolled_out);
  // The panel is fastest here, about 350 * 1.875 / 60 = 11 units a frame, so a tolerance of 6 is
  // roughly half a frame.
  EXPECT_NEAR(X(), 0, 6);
  Frames(60);  // resting, at 1.5 s
  EXPECT_TRUE(popups->has_rolled_out);
  EXPECT_FALSE(popups->has_showed);
  EXPECT_EQ(X(), 175);
  Frames(120);  // sliding out, at 3.5 s
  EXPECT_TRUE(popups->has_showed);
  EXPECT_LT(X(), 175);
  Frames(60);  // gone by 4.5 s
  EXPECT_TRUE(popups->popup_list.empty());
  EXPECT_FALSE(popups->is_showing || popups->has_rolled_out || popups->has_showed);
  EXPECT_EQ(popups->timer, 0);
  EXPECT_EQ(X(), -175);
}

TEST_F(PopupTest, ANoticeWithoutAPictureShowsTheBlankOne) {
  const Sprite* blank = Resources::Load<Sprite>("other/blank");
  const Sprite* coin = Resources::Load<Sprite>("Sprites/UI/coin");
  ASSERT_EQ(popups->blank, blank);
  popups->ShowPopup("+5 Coins", coin);
  popups->ShowPopup("plain");
  popups->ShowPopup("null picture", nullptr);
  ASSERT_EQ(popups->popup_list.size(), 3u);
  // The blank picture is filled in on posting, before a frame has run.
  EXPECT_EQ(popups->popup_list[0].sprite, coin);
  EXPECT_EQ(popups->popup_list[1].sprite, blank);
  EXPECT_EQ(popups->popup_list[2].sprite, blank);
  Frame();
  EXPECT_EQ(text->text, "+5 Coins");
  EXPECT_EQ(image->sprite, coin);
  // A show lasts about 238 frames at this rate, so after 251 the second notice is sliding in.
  Frames(250);
  EXPECT_EQ(text->text, "plain");
  EXPECT_EQ(image->sprite, blank);
}

TEST_F(PopupTest, TheLastOneMadeWinsAndTheDumpListsEveryNotice) {
  EXPECT_EQ(PopupManager::popup_manager.get(), popups);
  Entity* other = Spawn("Prefabs/UI/Notices/Popup", canvas);
  EXPECT_EQ(PopupManager::popup_manager.get(), other->GetComponent<PopupManager>());

  // The history is static and may hold notices from earlier tests, so the new ones are looked for
  // from this index on.
  const size_t before = PopupManager::history().size();
  popups->ShowPopup("World 'A' has been created!");
  PopupManager::popup_manager->ShowPopup("Settings have been saved");
  const JsonValue dump = Automation::Dump(scene.get());
  const JsonValue* notices = dump.Find("notices");
  ASSERT_NE(notices, nullptr);
  ASSERT_EQ(notices->AsArray().size(), before + 2);
  EXPECT_EQ(notices->AsArray()[before].AsString(), "World 'A' has been created!");
  EXPECT_EQ(notices->AsArray()[before + 1].AsString(), "Settings have been saved");
}

class MessageBoxTest : public GameUiTest {
 protected:
  void SetUp() override {
    GameUiTest::SetUp();
    box = scene->CreateEntity("MessageBox")->AddComponent<BrumoraMessageBox>();
    box->MessageBoxWindow = Resources::Load<EntityTemplate>("Prefabs/UI/Notices/MessageBoxWindow");
    ASSERT_NE(box->MessageBoxWindow, nullptr);
  }
  BrumoraMessageBox* box = nullptr;
};

TEST_F(MessageBoxTest, EachShowOpensAWindowInTheMiddleThatItsButtonCloses) {
  Entity* first = box->Show("Oops", "This world could not be opened.");
  Entity* second = box->Show("Hello", "");
  ASSERT_NE(first, nullptr);
  ASSERT_NE(second, nullptr);
  EXPECT_NE(first, second);
  EXPECT_EQ(first->parent(), canvas);
  EXPECT_EQ(first->GetComponent<RectTransform>()->anchoredPosition, (Vector2{0, 0}));
  EXPECT_EQ(first->GetComponent<RectTransform>()->ScreenCenter(), (Vector2{640, 360}));
  EXPECT_EQ(first->Find("Header")->GetComponent<Text>()->text, "Oops");
  EXPECT_EQ(first->Find("Description")->GetComponent<Text>()->text,
            "This world could not be opened.");
  EXPECT_EQ(second->Find("Header")->GetComponent<Text>()->text, "Hello");

  // A Ref turns false once its entity is destroyed, which the plain pointers cannot tell.
  Ref<Entity> top(second), below(first);
  Frame();
  Tap(second->Find("Close"));  // the newer window lies on top
  EXPECT_FALSE(top);
  EXPECT_TRUE(below);
  Tap(first->Find("Close"));
  EXPECT_FALSE(below);
}

TEST_F(MessageBoxTest, WithoutACanvasNothingOpens) {
  scene->Destroy(canvas);
  Frame();
  // Counted after the frame that completes the canvas's removal, so a difference could come only
  // from Show.
  const size_t count = scene->entityCount();
  EXPECT_EQ(box->Show("Header", "Message"), nullptr);
  EXPECT_EQ(scene->entityCount(), count);
}

}  // namespace
}  // namespace uitest
