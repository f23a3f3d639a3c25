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

// Where nothing can open links (no xdg-open on this desktop), the menu's
// links say so in a message with the address; OK closes it.
TEST_F(ScriptedMenuTest, ALinkThatCannotBeOpenedSaysSo) {
  headless = false;
  env = {{"PATH", dir}};
  const int code = RunGame(R"(frames 5
click RateButton
frames 1
screenshot $DIR/link.png
click-text OK
frames 1
click PrivacyButton
frames 1
click-text OK
quit
)");
  EXPECT_EQ(code, 0) << Errors();
  const std::string log = Read("stderr.txt");
  EXPECT_NE(log.find("cannot open https://brumora.example.org/privacy"), std::string::npos) << log;
}

// The information text cannot be fetched (nothing listens there): the log
// says once in the run that the menu goes without it, though the menu is
// shown twice.
TEST_F(ScriptedMenuTest, AMissingInformationTextIsLoggedOnceAsHarmless) {
  Write("Settings.json", R"({"info_text_url": "https://127.0.0.1:9/info.txt"})");
  const int code = RunGame(R"(wait 2
click CreateWorldButton
frames 2
click CreateButton
frames 2
click PlayButton
wait 2
expect scene == "Brumora"
click LeaveButton
wait 3
expect scene == "Main"
)");
  ASSERT_EQ(code, 0) << Errors();
  const std::string log = Errors();
  const size_t first = log.find("information text");
  ASSERT_NE(first, std::string::npos) << log;
  EXPECT_EQ(log.find("information text", first + 1), std::string::npos) << log;
  EXPECT_NE(log.find("harmless"), std::string::npos) << log;
}

// Started for a window where no display exists, the game does not run on
// unseen: it says why and ends with an error.
TEST_F(ScriptedMenuTest, WithoutADisplayTheGameSaysSoAndEnds) {
  headless = false;
  env = {{"DISPLAY", std::nullopt},
         {"WAYLAND_DISPLAY", std::nullopt},
         {"SDL_VIDEODRIVER", std::nullopt}};
  EXPECT_EQ(RunGame("frames 1\nquit\n"), 1);
  EXPECT_NE(Errors().find("no display found"), std::string::npos) << Errors();
}

}  // namespace
