#include <gtest/gtest.h>

#include "platform/app/FrameRunner.h"
#include "platform/core/Log.h"
#include "platform/core/Scene.h"
#include "platform/ui/Button.h"
#include "platform/ui/ButtonAction.h"

using namespace engine;

namespace {

class Counter : public Component {
 public:
  int presses = 0;
  void Press() { ++presses; }
};

TEST(ButtonActionTest, AClickRunsTheRegisteredOperationOnItsTarget) {
  BRUMORA_REGISTER_BUTTON_OPERATION(Counter, Press);
  Log::SetEchoToStderr(false);
  Scene scene("Buttons");
  Entity* target = scene.CreateEntity("Target");
  auto* counter = target->AddComponent<Counter>();
  Entity* buttonEntity = scene.CreateEntity("Button");
  auto* button = buttonEntity->AddComponent<Button>();
  auto* action = buttonEntity->AddComponent<ButtonAction>();
  action->target = target;
  action->call = "Counter.Press";

  // The action hooked onto the button when it woke.
  button->onClick.Invoke();
  EXPECT_EQ(counter->presses, 1);

  EXPECT_TRUE(action->Invoke());
  EXPECT_EQ(counter->presses, 2);

  // Nothing to run: an unknown operation, or a target without that component.
  action->call = "Counter.Fly";
  EXPECT_FALSE(action->Invoke());
  action->call = "Counter.Press";
  action->target = buttonEntity;
  EXPECT_FALSE(action->Invoke());
  scene.Destroy(target);
  FrameRunner().Frame(&scene, 0);
  action->target = nullptr;  // no target: its own entity, which has no Counter
  EXPECT_FALSE(action->Invoke());
  EXPECT_TRUE(ButtonAction::IsKnown("Counter.Press"));
  EXPECT_FALSE(ButtonAction::IsKnown("Counter.press"));
  Log::SetEchoToStderr(true);
}

}  // namespace
