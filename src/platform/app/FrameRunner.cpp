#include "platform/app/FrameRunner.h"

#include "platform/core/Scene.h"
#include "platform/core/Time.h"
#include "platform/input/Input.h"
#include "platform/physics/Physics2D.h"
#include "platform/ui/EventSystem.h"

namespace engine {

void FrameRunner::Update(Scene* scene, float dt) {
  dt_ = dt;
  Time::deltaTime = dt;
  Input::BeginFrame();
  if (!scene) return;
  EventSystem::Process(*scene);
  pointer_.Process(*scene);
  // The fixed steps that fall within this frame; they catch up after a long one.
  Physics2D& physics = Physics2D::Of(*scene);
  const double frameEnd = Time::time + dt;
  // A runner begins at the game time it first sees, and starts again when game
  // time was reset: it never replays steps from before it ran.
  if (!clockStarted_ || physicsClock_ > frameEnd) {
    physicsClock_ = Time::time;
    clockStarted_ = true;
  }
  while (physicsClock_ + Time::fixedDeltaTime <= frameEnd + 1e-9) {
    physicsClock_ += Time::fixedDeltaTime;
    Time::inFixedStep = true;
    scene->RunFixedUpdate();
    physics.Step();
    Time::inFixedStep = false;
  }
  scene->RunStart();
  scene->RunUpdate();
  scene->RunTimers(Time::time);
  scene->RunLateUpdate();
}

void FrameRunner::End(Scene* scene) {
  if (scene) scene->FlushDestroyed();
  Time::time += dt_;
  ++Time::frameCount;
}

}  // namespace engine
