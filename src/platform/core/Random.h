#pragma once

#include <cstdint>

namespace engine {

// The one random source of the game. Seeded once, so a run can be replayed.
class Random {
 public:
  static void Seed(uint64_t seed);
  // Whole number from a to b, both included (any order of a and b).
  static int Range(int a, int b);
  // Real number from a to b, both included.
  static float Range(float a, float b);
  // -1 or +1 with equal chance.
  static int Direction();
  static uint64_t Next();
};

}  // namespace engine
