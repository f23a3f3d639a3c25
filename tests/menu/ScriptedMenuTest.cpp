// The real menu played with the keyboard: the create-world window takes
// Return and Escape and forgets what was cancelled, and Escape closes only
// the window on top.

#include "support/ScriptedGame.h"

namespace {

using ScriptedMenuTest = ScriptedGameTest;

TEST_F(ScriptedMenuTest, ReturnCreatesAWorldAndEscapeClosesTheWindowOnTop) {
  const int code = RunGame(R"(frames 5
click CreateWorldButton
frames 2
click NameInput
type "Far Isle"
key-down Return
frames 1
key-up Return
frames 2
expect worlds.length == 1
expect worlds.0.name == "Far Isle"
click CreateWorldButton
frames 2
click NameInput
type "Gone"
key-down Escape
frames 1
key-up Escape
frames 1
click CreateWorldButton
frames 2
key-down Return
frames 1
key-up Return
frames 2
expect worlds.length == 2
expect worlds.1.name == "New World"
click WorldsButton
frames 1
click SettingsButton 0
frames 2
click DeleteButton
frames 1
key-down Escape
frames 1
key-up Escape
frames 1
click SaveButton
frames 2
expect worlds.length == 2
expect notices.2 == "Settings have been saved"
)");
  EXPECT_EQ(code, 0) << Errors();
}

}  // namespace
