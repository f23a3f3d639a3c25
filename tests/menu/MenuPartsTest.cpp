/*
 * Builds the Main menu scene over a data directory of its own and tries its smaller parts: the
 * links, the version label, the information text and the loading screen. Components are found by
 * type and called directly, and a filled-in record takes the place of a real download. Settings,
 * the log's echo and the screen size outlast a test, so they are set again at its end.
 */
#include <gtest/gtest.h>

#include "support/WorldTestSupport.h"
#include "data/GameSettings.h"
#include "menu/GooglePlayNavigate.h"
#include "menu/InfoManager.h"
#include "menu/PrivacyPolicy.h"
#include "menu/SceneLoadingScreen.h"
#include "platform/app/OpenUrl.h"
#include "platform/render/Screen.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"

namespace {

class MenuPartsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    engine::Log::SetEchoToStderr(false);
    // Addresses from the shipped settings, one of them replaced in the data directory.
    dir.Write("Settings.json",
              R"({"privacy_url": "https://example.org/mine", "info_text_url": ""})");
    GameSettings::Reload();  // read again with this file
    // Built last, so that the menu's components start with the settings written above.
    menu = std::make_unique<TestScene>("Main");
    menu->Frame();
  }
  void TearDown() override {
    menu.reset();
    GameSettings::Reload();
    engine::Log::SetEchoToStderr(true);
  }
  WorldTestDir dir;
  std::unique_ptr<TestScene> menu;
};

TEST_F(MenuPartsTest, LinksOpenTheirSettings) {
  PrivacyPolicy* privacy = menu->Find<PrivacyPolicy>();
  ASSERT_TRUE(privacy);
  privacy->OnUrlClicked();
  EXPECT_EQ(engine::LastOpenedURL(), "https://example.org/mine");
  menu->Find<GooglePlayNavigate>()->ClickButton();
  EXPECT_EQ(engine::LastOpenedURL(), GameSettings::Get("store_web_url"));
  // rfind at position 0 tests the start of the text alone, so this asks for an https address.
  EXPECT_EQ(engine::LastOpenedURL().rfind("https://", 0), 0u);
}

TEST_F(MenuPartsTest, VersionLabel) {
  bool found = false;
  for (const auto& root : menu->scene().roots())
    for (engine::Text* t : root->GetComponentsInChildren<engine::Text>(true))
      found = found || t->text == std::string("Version ") + BRUMORA_VERSION;
  EXPECT_TRUE(found);
}

TEST_F(MenuPartsTest, InformationTextOfThreeCharactersOrMoreIsShown) {
  InfoManager* info = menu->Find<InfoManager>();
  ASSERT_TRUE(info);
  engine::Entity* panel = info->entity()->GetChild(0);
  auto* label = panel->Find("Text")->GetComponent<engine::Text>();
  // The third case is two characters in four bytes, so the limit of three counts characters and
  // not bytes.
  const std::pair<std::string, bool> cases[] = {
      {"", false}, {"ab", false}, {"\xC3\xA9\xC3\xA9", false}, {"abc", true}, {"News!", true}};
  for (const auto& [text, shown] : cases) {
    SCOPED_TRACE(text);
    panel->SetActive(false);
    label->text = "";
    info->webHost = std::make_shared<InfoManager::Download>();
    info->webHost->done = true;
    info->webHost->ok = true;
    info->webHost->text = text;
    // The timer is started by hand so that CheckCode can be seen to stop it once the download is
    // done, whether or not the text is shown.
    info->InvokeRepeating("CheckCode", 1, 1, [info] { info->CheckCode(); });
    info->CheckCode();
    EXPECT_EQ(panel->activeSelf(), shown);
    EXPECT_EQ(label->text, shown ? text : "");
    EXPECT_FALSE(info->IsInvoking("CheckCode"));
  }
  // A failed download shows nothing; a running one leaves the timer going.
  panel->SetActive(false);
  info->webHost->ok = false;
  // Long enough to be shown, so it is the failed flag that keeps the panel shut.
  info->webHost->text = "Bad Gateway";
  info->CheckCode();
  EXPECT_FALSE(panel->activeSelf());
  info->webHost->done = false;
  info->InvokeRepeating("CheckCode", 1, 1, [info] { info->CheckCode(); });
  info->CheckCode();
  EXPECT_TRUE(info->IsInvoking("CheckCode"));
}

TEST_F(MenuPartsTest, LoadingScreenCoversTheScreenWithTheBarInTheMiddle) {
  // An odd size shows the rounding: (1001 - 300) / 2 = 350.5 becomes 350 and 601 / 2 = 300.5
  // becomes 300, while a quarter of the 300 wide bar is 75.
  engine::Screen::SetSize(1001, 601);
  SceneLoadingScreen* screen = SceneLoadingScreen::Show(nullptr, nullptr, nullptr);
  ASSERT_TRUE(screen);
  screen->Layout(0.25f);
  auto rect = [](engine::Image* image) {
    return image->GetComponent<engine::RectTransform>()->ScreenRect();
  };
  EXPECT_EQ(rect(screen->background.get()), (engine::Rect{0, 0, 1001, 601}));
  EXPECT_EQ(rect(screen->progressBack.get()), (engine::Rect{350, 300, 300, 15}));
  EXPECT_EQ(rect(screen->progressFill.get()), (engine::Rect{350, 300, 75, 15}));
  engine::Screen::SetSize(1280, 720);
}

}  // namespace
