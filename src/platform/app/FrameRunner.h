#pragma once

#include "platform/app/WorldPointer.h"

namespace engine {

class Scene;

// One frame of a scene in the engine's order. The app runs it around its
// drawing; tests that build a scene by hand run whole frames with it, so they
// play exactly as the game does. Time::time is the game time at the start of
// the frame and moves on when the frame ends.
class FrameRunner {
 public:
  // This frame's input, interface and world pointer events, the fixed physics
  // steps that fall within the frame, Start, Update, due timers, LateUpdate.
  void Update(Scene* scene, float dt);
  // End-of-frame destruction, then game time moves on by the frame's length.
  void End(Scene* scene);
  void Frame(Scene* scene, float dt) {
    Update(scene, dt);
    End(scene);
  }
  // A new scene: nothing is held under the pointer any more.
  void Reset() { pointer_.Reset(); }

 private:
  WorldPointer pointer_;
  double physicsClock_ = 0;  // game time the physics steps have reached
  bool clockStarted_ = false;
  float dt_ = 0;
};

}  // namespace engine
