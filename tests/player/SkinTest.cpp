// The skin window and the stored skin against a skin service on this
// machine: HTTPS with a certificate made for the run, trusted by the game's
// client only through the test's own authority.

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <mutex>
#include <thread>

#include "data/GameSettings.h"
#include "data/PlayerManager.h"
#include "platform/core/Resources.h"
#include "platform/image/Picture.h"
#include "platform/render/Material.h"
#include "platform/render/Sprite.h"
#include "platform/ui/InputField.h"
#include "platform/ui/RawImage.h"
#include "platform/web/HttpClient.h"
#include "player/SkinController.h"
#include "support/GameSceneFixture.h"
#include "support/HttpsTestServer.h"
#include "world/SaveWorld.h"
#include "world/WorldFormat.h"

namespace {

using engine::Picture;
using engine::Rgba;

const Rgba kRed{200, 30, 30, 255}, kBlue{30, 30, 200, 255}, kGreen{30, 200, 30, 255},
    kGrey{128, 128, 128, 255}, kYellow{230, 210, 40, 255};

std::string Png(int w, int h, Rgba top, Rgba bottom) {
  Picture p(w, h, top);
  for (int y = h / 2; y < h; ++y)
    for (int x = 0; x < w; ++x) p.SetPixel(x, y, bottom);
  return *p.EncodePng();
}

// The skin service: faces and skins by name, and the ways it can go wrong.
class SkinService {
 public:
  // The handler runs on the server's own threads while the test reads the list, hence the mutex.
  // matches holds the decoded path, but target is kept as sent, so tests can check the escaping.
  SkinService() {
    auto& s = server.server();
    s.Get(R"(/api/v1/skin/download/(face|skin)/(.*))",
          [this](const httplib::Request& req, httplib::Response& res) {
            const bool skin = req.matches[1] == "skin";
            const std::string name = req.matches[2];
            {
              std::lock_guard lock(mutex);
              targets.push_back(req.target);
            }
            Answer(skin, name, res);
          });
    server.Start();
  }
  // The name picks the answer. Huge and Endless go wrong only for the skin, so their faces arrive
  // normally and the failure comes with the skin itself; Missing and Garbage fail for both.
  void Answer(bool skin, const std::string& name, httplib::Response& res) {
    if (name == "Missing") {
      res.status = 404;
      res.set_content("no such player", "text/plain");
    } else if (name == "Garbage") {
      res.set_content("<html>not a picture</html>", "text/html");
    } else if (name == "Huge" && skin) {
      // A header asking for 4096 x 4096 pixels: refused before any decoding.
      std::string png = Png(64, 32, kRed, kRed);
      // Bytes 16 to 23 of a PNG hold width and height, high byte first: 0, 0, 0x10, 0 is 4096. The
      // header's checksum is left as it was, so the expected message about size must come before
      // any complaint about that.
      png[16] = 0, png[17] = 0, png[18] = 0x10, png[19] = 0;
      png[20] = 0, png[21] = 0, png[22] = 0x10, png[23] = 0;
      res.set_content(png, "image/png");
    } else if (name == "Endless" && skin) {
      // A chunked answer states no length, so the client can notice the excess only while reading:
      // 64 blocks of 16 KiB are exactly 1048576 bytes, and the next one is too much. Returning
      // false ends the stream when the server stops.
      res.set_chunked_content_provider("image/png", [this](size_t, httplib::DataSink& sink) {
        static const std::string block(16 * 1024, 'x');
        return !server.stopping() && sink.write(block.data(), block.size());
      });
    } else if (name == "Slow" || (name == "Held" && !released)) {
      // Slow waits until the server stops, Held until released is set. Both look at stopping, as a
      // handler that never returned would keep the server from shutting down.
      while (!server.stopping() && !(name == "Held" && released))
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
      res.set_content(Png(8, 8, kYellow, kYellow), "image/png");
    } else if (!skin) {
      // The probe's face is grey in its upper half and other faces are all yellow, so a named
      // player's face differs from the service's default.
      res.set_content(Png(8, 8, name == SkinController::kProbeName ? kGrey : kYellow, kYellow),
                      "image/png");
    } else if (name == "Tall") {
      res.set_content(Png(64, 64, kBlue, kGreen), "image/png");
    } else {
      res.set_content(Png(64, 32, kRed, kRed), "image/png");
    }
  }
  std::vector<std::string> Targets() {
    std::lock_guard lock(mutex);
    return targets;
  }

  testsupport::HttpsTestServer server;
  std::atomic<bool> released = false;
  std::mutex mutex;
  std::vector<std::string> targets;
};

class SkinTest : public GameSceneFixture {
 protected:
  // The client is given the test server's authority and made current before a test opens a world,
  // because opening one with a stored name already starts downloads.
  void SetUp() override {
    GameSceneFixture::SetUp();
    UseHost(service.server.Origin());
    engine::HttpOptions options;
    options.caBundlePem = service.server.caPem();
    client = std::make_unique<engine::HttpClient>(options);
    engine::HttpClient::SetCurrent(client.get());
  }
  // The scene goes first, while the client it uses still exists; the current pointer is cleared
  // before the client is deleted.
  void TearDown() override {
    GameSceneFixture::TearDown();
    engine::HttpClient::SetCurrent(nullptr);
    client.reset();
    GameSettings::Reload();
  }
  void UseHost(const std::string& host) {
    files.Write("Settings.json", R"({"info_text_url": "", "skin_host": ")" + host + "\"}");
    GameSettings::Reload();
  }
  // The name is written into the starting world's text, so it comes in by the normal load path.
  // The controller is looked up on the player, so its pointer is fetched only once the world is
  // open.
  void OpenWithName(const std::string& name) {
    New_WorldJSON w = *ReadWorld(StartingWorldText()).record;
    w.player->skin_name = name;
    Open(WriteWorld(w));
    skin = PlayersSkin();
  }
  static SkinController* PlayersSkin() {
    return PlayerManager::player->GetComponent<SkinController>();
  }
  // Frames, with the app's polling of the downloads, until nothing runs.
  void PlayUntilDone(int maxFrames = 2000) {
    // Both counters are watched, so the loop ends only when controller and client are idle. The 2
    // ms pause gives the server's threads time, and 2000 rounds allow at least 4 s. A failure here
    // ends only this helper, not the calling test.
    for (int i = 0; i < maxFrames && (skin->downloadsRunning() > 0 || client->pending() > 0); ++i) {
      client->Poll();
      Frames(1);
      std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    ASSERT_EQ(skin->downloadsRunning(), 0u) << "downloads still running";
  }
  void Type(const std::string& name) {
    auto* field = skin->skin_name_inputfield.get();
    field->SetText(name);
    skin->OnSkinNameEnetered();
  }
  const engine::Sprite* Worn() const { return skin->SkinMaterial->mainTexture(); }
  bool WearsDefault() const { return Worn() == skin->OrvikSkin; }
  Rgba WornPixel(int x, int y) const {
    return Worn()->pixels()->GetPixel(x, y);
  }
  bool Shown(const engine::Ref<engine::Entity>& e) const { return e->activeSelf(); }
  // Saves the world and reads the file back, so the result is what was really stored. A missing
  // name is given its own text, which keeps it apart from an empty one.
  std::string SavedName() {
    scene->Find("World")->GetComponent<SaveWorld>()->Save();
    return ReadWorld(files.Read("_WorldData_0.dat")).record->player->skin_name.value_or("<null>");
  }

  SkinService service;
  std::unique_ptr<engine::HttpClient> client;
  SkinController* skin = nullptr;
};

TEST_F(SkinTest, AStoredNameIsFetchedAndWornWithoutAnyPanel) {
  OpenWithName("Wren");
  PlayUntilDone();
  ASSERT_FALSE(WearsDefault());
  EXPECT_EQ(Worn()->width, 64);
  EXPECT_EQ(Worn()->height, 32);  // a 64 x 32 skin is used as it is
  EXPECT_EQ(WornPixel(0, 31), kRed);
  EXPECT_FALSE(Shown(skin->Loading_GO));
  EXPECT_FALSE(Shown(skin->Success_GO));
  EXPECT_FALSE(Shown(skin->Failure_GO));
  const std::vector<std::string> targets = service.Targets();
  for (const char* path : {"/api/v1/skin/download/face/ffbwjfbwiebfiewbfbfi",
                           "/api/v1/skin/download/face/Wren", "/api/v1/skin/download/skin/Wren"})
    EXPECT_NE(std::find(targets.begin(), targets.end(), path), targets.end()) << path;
  EXPECT_EQ(SavedName(), "Wren");
}

TEST_F(SkinTest, ATypedNameShowsItsFaceAndIsWornAndKeptOnlyOnceApplied) {
  OpenWithName("");
  PlayUntilDone();
  EXPECT_TRUE(WearsDefault());
  EXPECT_TRUE(service.Targets().empty());  // no name, no request
  Tap("SettingsButton");
  Tap("SettingsWindow/Panel/Skin Button");
  ASSERT_TRUE(Ui("SkinWindow")->activeSelf());
  Tap("SkinWindow/Panel/Name Field");
  engine::Input::InjectText("Tall");
  Frames(1);
  Tap("SkinWindow/Panel/Look Up Button");
  EXPECT_TRUE(Shown(skin->Loading_GO));
  PlayUntilDone();
  EXPECT_FALSE(Shown(skin->Loading_GO));
  ASSERT_TRUE(Shown(skin->Success_GO));
  const engine::Sprite* preview = skin->newAvatarImage->picture;
  ASSERT_NE(preview, nullptr);
  EXPECT_EQ(preview->width, 8);
  EXPECT_TRUE(WearsDefault());  // nothing worn before the player takes it
  EXPECT_EQ(SavedName(), "");   // nor kept with the world

  Tap("SkinWindow/Panel/Success/Apply Button");
  // No download is waited for here: the skin came with the lookup, and applying only puts it on.
  ASSERT_FALSE(WearsDefault());
  // The 64 x 64 skin is cut to its upper half.
  EXPECT_EQ(Worn()->width, 64);
  EXPECT_EQ(Worn()->height, 32);
  // Rows 0 and 31 are the first and last of the upper half; green in either would mean that the
  // lower half was used.
  EXPECT_EQ(WornPixel(5, 0), kBlue);
  EXPECT_EQ(WornPixel(5, 31), kBlue);
  EXPECT_EQ(skin->currentAvatarImage->picture->width, 8);
  EXPECT_EQ(skin->skin_name_inputfield->text(), "");
  EXPECT_FALSE(Shown(skin->Success_GO));
  EXPECT_EQ(SavedName(), "Tall");

  // A suggested name after a typed one asks the player too.
  Tap("SkinWindow/Panel/Suggestion Wren");
  PlayUntilDone();
  EXPECT_TRUE(Shown(skin->Success_GO));
  // The lookup took off the skin applied before, so the default shows until the player accepts the
  // new one.
  EXPECT_TRUE(WearsDefault());
}

// Here no name was typed before the suggestion, and that is why it is applied without asking,
// unlike the suggestion at the end of the test above.
TEST_F(SkinTest, ASuggestedNameRightAfterOpeningIsWornAtOnce) {
  OpenWithName("");
  Tap("SettingsButton");
  Tap("SettingsWindow/Panel/Skin Button");
  Tap("SkinWindow/Panel/Suggestion Wren");
  PlayUntilDone();
  EXPECT_FALSE(WearsDefault());
  EXPECT_FALSE(Shown(skin->Success_GO));
  EXPECT_EQ(SavedName(), "Wren");
}

TEST_F(SkinTest, EveryFailedLookupPutsTheDefaultSkinBack) {
  OpenWithName("Wren");
  PlayUntilDone();
  skin->downloadTimeout = 0.3f;
  struct Case {
    const char* name;
    const char* log;  // a part of what the log says
  } cases[] = {
      {"Missing", "404"},
      {"Garbage", "not a PNG"},
      {"Huge", "64 x 32 or 64 x 64"},
      {"Endless", "larger than 1048576"},
      {"Slow", "imeout"},
      {"..", "is not a name that can be looked up"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Each round first puts Wren's skin on, so the default seen afterwards must come from the
    // failure. force_skin has it worn without a tap on the apply button.
    skin->SkinName = "Wren";
    skin->force_skin = true;
    skin->ChangeSkin();
    PlayUntilDone();
    ASSERT_FALSE(WearsDefault());
    Type(c.name);
    if (std::string(c.name) == "Slow") {
      // The frame loop goes on while the answer is late.
      for (int i = 0; i < 10; ++i) Frames(1);
      EXPECT_GT(skin->downloadsRunning(), 0u);
      EXPECT_TRUE(Shown(skin->Loading_GO));
    }
    PlayUntilDone();
    EXPECT_TRUE(WearsDefault());
    EXPECT_TRUE(Shown(skin->Failure_GO));
    EXPECT_FALSE(Shown(skin->Loading_GO));
    EXPECT_NE(engine::Log::Recent().find(c.log), std::string::npos) << engine::Log::Recent();
  }
  EXPECT_EQ(SavedName(), "Wren");  // failed names are never kept
}

TEST_F(SkinTest, NoServiceAtAllIsAFailureToo) {
  UseHost("https://127.0.0.1:1");
  OpenWithName("Wren");
  PlayUntilDone();
  EXPECT_TRUE(WearsDefault());
  EXPECT_FALSE(Shown(skin->Failure_GO));  // a stored name fails quietly
  EXPECT_EQ(SavedName(), "Wren");         // and is kept for the next time
  Type("Juniper");
  PlayUntilDone();
  EXPECT_TRUE(Shown(skin->Failure_GO));
}

TEST_F(SkinTest, ANameIsOnePathSegmentWhateverItHolds) {
  OpenWithName("");
  // The dots stay, while slash, question mark, hash and space become %2F, %3F, %23 and %20, and é
  // becomes its two UTF-8 bytes %C3%A9. Left raw, the question mark would start a query and the
  // slash another segment.
  Type("../x?y#z é");
  PlayUntilDone();
  const std::vector<std::string> targets = service.Targets();
  EXPECT_NE(std::find(targets.begin(), targets.end(),
                      "/api/v1/skin/download/face/..%2Fx%3Fy%23z%20%C3%A9"),
            targets.end());
  for (const std::string& t : targets) {
    EXPECT_EQ(t.find('?'), std::string::npos) << t;
    EXPECT_EQ(t.rfind("/api/v1/skin/download/", 0), 0u) << t;
  }
}

TEST_F(SkinTest, AnOlderLookupAnsweringLateChangesNothing) {
  OpenWithName("");
  Type("Held");  // its face is held back by the service
  for (int i = 0; i < 20; ++i) {
    client->Poll();
    Frames(1);
  }
  Type("Wren");
  PlayUntilDone();
  ASSERT_TRUE(Shown(skin->Success_GO));
  const engine::Sprite* wrensFace = skin->newAvatarImage->picture;
  // Released only after Wren's face is on show, so the late answer arrives second; the rounds
  // below give it time to come.
  service.released = true;
  for (int i = 0; i < 30; ++i) {
    client->Poll();
    Frames(1);
    std::this_thread::sleep_for(std::chrono::milliseconds(2));
  }
  EXPECT_EQ(skin->newAvatarImage->picture, wrensFace);
  skin->ApplySkin();
  EXPECT_EQ(SavedName(), "Wren");
}

TEST_F(SkinTest, LeavingTheWorldDropsItsDownloads) {
  OpenWithName("Held");
  Frames(3);
  EXPECT_GT(client->pending(), 0u);
  Close();  // the controller goes while its answers are on the way
  EXPECT_EQ(client->pending(), 0u);
  // Letting the held handler finish and polling on would expose an answer still delivered to the
  // controller that is gone.
  service.released = true;
  for (int i = 0; i < 20; ++i) {
    client->Poll();
    std::this_thread::sleep_for(std::chrono::milliseconds(2));
  }
  // The shared material wears the default again, not a freed picture.
  EXPECT_EQ(engine::Resources::Load<engine::Material>("other/PlayerSkin")->mainTexture(),
            engine::Resources::Load<engine::Sprite>("Sprites/Skins/default"));
}

TEST(SkinCompareTest, AFaceDiffersFromTheServicesDefaultByAnyPixel) {
  const Picture face(8, 8, kYellow), same(8, 8, kYellow), bigger(16, 16, kYellow);
  Picture freckled(8, 8, kYellow);
  // The last pixel is the one that differs, so a comparison that stopped early would miss it. True
  // means different: a null on either side counts as different, while a picture of another size
  // but the same colour does not.
  freckled.SetPixel(7, 7, kRed);
  EXPECT_FALSE(SkinController::CompareAvatarToDeafultOrvikSkin(&face, &same));
  EXPECT_FALSE(SkinController::CompareAvatarToDeafultOrvikSkin(&face, &bigger));
  EXPECT_TRUE(SkinController::CompareAvatarToDeafultOrvikSkin(&freckled, &face));
  EXPECT_TRUE(SkinController::CompareAvatarToDeafultOrvikSkin(&face, nullptr));
  EXPECT_TRUE(SkinController::CompareAvatarToDeafultOrvikSkin(nullptr, &face));
}

}  // namespace
