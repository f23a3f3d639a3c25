#pragma once

#include <cstdint>

namespace engine {

// Game time. Everything that waits (timers, animations, hunger) runs on it, so
// pausing and fixed frame times in tests behave exactly like play.
struct Time {
  static inline float deltaTime = 1.0f / 60.0f;  // length of the current frame
  static inline double time = 0;                 // game time at the start of this frame
  static inline float fixedDeltaTime = 0.02f;    // physics step
  static inline int64_t frameCount = 0;
  static inline bool inFixedStep = false;

  static void Reset() {
    deltaTime = 1.0f / 60.0f;
    time = 0;
    fixedDeltaTime = 0.02f;
    frameCount = 0;
    inFixedStep = false;
  }
};

}  // namespace engine
