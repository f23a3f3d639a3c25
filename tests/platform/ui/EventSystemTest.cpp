#include <SDL.h>

#include <string>
#include <vector>

#include "UiFixture.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/PointerEventData.h"
#include "platform/ui/RectMask2D.h"
#include "platform/ui/Text.h"

using namespace engine;
using engine::test::UiTest;

namespace {

std::vector<std::string> g_log;

// Writes every interface event it gets as "<entity>.<event>".
class Recorder : public Component {
 public:
  void Note(const char* what) { g_log.push_back(entity()->name() + "." + what); }
  void OnPointerDown(PointerEventData&) override { Note("down"); }
  void OnPointerUp(PointerEventData&) override { Note("up"); }
  void OnPointerClick(PointerEventData&) override { Note("click"); }
  void OnPointerEnter(PointerEventData&) override { Note("enter"); }
  void OnPointerExit(PointerEventData&) override { Note("exit"); }
};

class ClickOnly : public Component {
 public:
  void OnPointerClick(PointerEventData&) override { g_log.push_back(entity()->name() + ".click"); }
};

// A slot that takes drops and an item that can be dragged out of it, as the
// inventory does: the dragged item stops catching hits while it moves.
class DropTarget : public Component {
 public:
  std::string dropped;
  void OnDrop(PointerEventData& d) override {
    dropped = d.pointerDrag ? d.pointerDrag->name() : "?";
    g_log.push_back(entity()->name() + ".drop");
  }
};

class Draggable : public Component {
 public:
  int drags = 0;
  void OnBeginDrag(PointerEventData&) override {
    GetComponent<CanvasGroup>()->blocksRaycasts = false;
    g_log.push_back(entity()->name() + ".begin");
  }
  void OnDrag(PointerEventData& d) override {
    ++drags;
    GetComponent<RectTransform>()->SetScreenPosition(d.position);
  }
  void OnEndDrag(PointerEventData&) override {
    GetComponent<CanvasGroup>()->blocksRaycasts = true;
    g_log.push_back(entity()->name() + ".end");
  }
};

class EventSystemTest : public UiTest {
 protected:
  void SetUp() override {
    UiTest::SetUp();
    g_log.clear();
  }
  std::vector<std::string> Names(const std::vector<Entity*>& hits) {
    std::vector<std::string> out;
    for (Entity* e : hits) out.push_back(e->name());
    return out;
  }
};

}  // namespace

TEST_F(EventSystemTest, RaycastListsFrontToBackAndSkipsWhatDoesNotCatch) {
  Entity* back = Box("back", {0, 0, 400, 400});
  Box("front", {100, 100, 100, 100}, back);
  Entity* label = Box("label", {100, 100, 50, 50}, back);
  label->GetComponent<Image>()->raycastTarget = false;
  Entity* ghost = Box("ghost", {100, 100, 50, 50});
  ghost->AddComponent<CanvasGroup>()->blocksRaycasts = false;
  Box("ghostChild", {100, 100, 50, 50}, ghost);  // the group covers its children too
  Box("hidden", {100, 100, 50, 50})->SetActive(false);
  EXPECT_EQ(Names(events().RaycastAll({120, 120})), (std::vector<std::string>{"front", "back"}));

  // A canvas with a higher sorting order lies over the first.
  Entity* top = scene.CreateEntity("Top");
  top->AddComponent<Canvas>()->sortingOrder = 5;
  Box("popup", {110, 110, 20, 20}, top);
  EXPECT_EQ(Names(events().RaycastAll({120, 120})),
            (std::vector<std::string>{"popup", "front", "back"}));
  EXPECT_TRUE(events().RaycastAll({500, 500}).empty());

  // A mask hides (and keeps from hits) what lies outside it.
  Entity* view = Box("view", {600, 0, 100, 100});
  view->AddComponent<RectMask2D>();
  Box("row", {600, 50, 100, 100}, view);
  EXPECT_EQ(Names(events().RaycastAll({650, 120})), (std::vector<std::string>{}));
  EXPECT_EQ(Names(events().RaycastAll({650, 80})), (std::vector<std::string>{"row", "view"}));
}

TEST_F(EventSystemTest, ClickNeedsDownAndUpOnTheSameHandler) {
  Entity* a = Box("a", {0, 0, 100, 100});
  a->AddComponent<Recorder>();
  Box("b", {200, 0, 100, 100})->AddComponent<Recorder>();
  Tap({50, 50});
  EXPECT_EQ(g_log, (std::vector<std::string>{"a.enter", "a.down", "a.up", "a.click"}));

  g_log.clear();
  Down({50, 50});
  MoveTo({250, 50});  // moved off a: no drag handler, the press stays with a
  Up();
  EXPECT_EQ(g_log, (std::vector<std::string>{"a.down", "a.exit", "b.enter", "a.up"}));

  // A down and up inside one frame is still a click.
  g_log.clear();
  Input::InjectPointerDown(250, 50);
  Input::InjectPointerUp();
  Frame();
  EXPECT_EQ(g_log, (std::vector<std::string>{"b.down", "b.up", "b.click"}));
}

TEST_F(EventSystemTest, EventsBubbleToTheFirstAncestorThatHandlesThem) {
  Entity* button = Box("button", {0, 0, 200, 100});
  auto* handler = button->AddComponent<ClickOnly>();
  Entity* label = Box("label", {0, 0, 200, 50}, button);
  label->AddComponent<Text>()->text = "Play";
  Tap({100, 25});
  EXPECT_EQ(g_log, (std::vector<std::string>{"button.click"}));

  // A disabled handler lets the event go on to the one above.
  Entity* panel = Box("panel", {0, 0, 400, 400});
  panel->AddComponent<ClickOnly>();
  button->SetParent(panel);
  handler->SetEnabled(false);
  g_log.clear();
  Tap({100, 25});
  EXPECT_EQ(g_log, (std::vector<std::string>{"panel.click"}));

  EXPECT_EQ(events().FindElementsByText("Play"), (std::vector<Entity*>{button}));
  EXPECT_EQ(events().FindElements("label"), (std::vector<Entity*>{label}));
}

TEST_F(EventSystemTest, DragEndsWithDropOnTheElementUnderThePointer) {
  Entity* from = Box("slotA", {0, 0, 100, 100});
  from->AddComponent<DropTarget>();
  from->AddComponent<ClickOnly>();
  Entity* to = Box("slotB", {300, 0, 100, 100});
  auto* target = to->AddComponent<DropTarget>();
  Entity* item = Box("item", {0, 0, 100, 100}, from);
  item->AddComponent<CanvasGroup>();
  auto* drag = item->AddComponent<Draggable>();

  Down({50, 50});
  MoveTo({55, 50});  // under the threshold: no drag yet
  EXPECT_TRUE(g_log.empty());
  MoveTo({200, 50});
  MoveTo({350, 50});
  Up();
  EXPECT_EQ(g_log, (std::vector<std::string>{"item.begin", "slotB.drop", "item.end"}));
  EXPECT_EQ(target->dropped, "item");
  EXPECT_GE(drag->drags, 2);
  // The item followed the pointer; the click on slotA was cancelled by the drag.
  EXPECT_NEAR(item->GetComponent<RectTransform>()->ScreenRect().x, 350, 1e-3);

  // A drag ending over nothing drops nowhere but still ends.
  g_log.clear();
  item->GetComponent<RectTransform>()->SetScreenPosition({0, 0});
  Drag({50, 50}, {700, 500});
  EXPECT_EQ(g_log, (std::vector<std::string>{"item.begin", "item.end"}));
}

TEST_F(EventSystemTest, EachFingerIsItsOwnPointer) {
  Box("left", {0, 0, 100, 100})->AddComponent<Recorder>();
  Box("right", {600, 0, 100, 100})->AddComponent<Recorder>();
  SDL_Event e{};
  e.type = SDL_FINGERDOWN;
  e.tfinger.touchId = 3;
  e.tfinger.fingerId = 1;
  e.tfinger.x = 50.0f / 800;
  e.tfinger.y = 50.0f / 600;
  Input::HandleEvent(e);
  Frame();
  e.tfinger.fingerId = 2;
  e.tfinger.x = 650.0f / 800;
  Input::HandleEvent(e);
  Frame();
  e.type = SDL_FINGERUP;
  Input::HandleEvent(e);  // the right finger lifts, the left one still holds
  Frame();
  EXPECT_EQ(g_log, (std::vector<std::string>{"left.enter", "left.down", "right.enter", "right.down",
                                             "right.up", "right.click", "right.exit"}));
}
