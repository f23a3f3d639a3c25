#include <gtest/gtest.h>

#include "GameModules.h"
#include "platform/app/EngineModules.h"

// The game's tests see what the game sees: every module registered, as main() does.
int main(int argc, char** argv) {
  engine::RegisterEngineModules();
  RegisterGameModules();
  testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}
