#include <gtest/gtest.h>

#include "platform/app/EngineModules.h"

// The engine's tests run on the engine alone: its own components and asset kinds.
int main(int argc, char** argv) {
  engine::RegisterEngineModules();
  testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}
