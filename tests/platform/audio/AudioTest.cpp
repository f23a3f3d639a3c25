/*
 * Checks loading of sound files and the behaviour of audio sources, mostly with no audio device
 * open. Without a device a source still counts what it was asked to play and judges by game time
 * whether a clip has ended, so the tests move Time::time by hand. The fixture builds a resource
 * folder on disk for each test and clears the resource cache afterwards. The last test opens and
 * closes the device itself.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>

#include "platform/audio/Audio.h"
#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/EntityTemplate.h"
#include "platform/core/Log.h"
#include "platform/core/Resources.h"
#include "platform/core/Scene.h"
#include "platform/core/Time.h"

using namespace engine;
namespace fs = std::filesystem;

namespace {

// A resource root with two of the game's sounds, broken sound files and a
// template of an ambience source.
class AudioTest : public ::testing::Test {
 protected:
  fs::path root;
  std::unique_ptr<Scene> scene;

  void SetUp() override {
    // One folder a process: ctest runs the tests of this file side by side.
    root = fs::temp_directory_path() / ("brumora-audio-test-" + std::to_string(::getpid()));
    // TearDown leaves the folder in place, so files written by an earlier test in the same process
    // are cleared here.
    fs::remove_all(root);
    fs::create_directories(root / "Sounds");
    fs::create_directories(root / "Prefabs");
    const fs::path sounds = fs::path(BRUMORA_TEST_ASSETS) / "resources" / "Sounds";
    fs::copy_file(sounds / "break.wav", root / "Sounds" / "break.wav");
    fs::copy_file(sounds / "ambience.wav", root / "Sounds" / "ambience.wav");
    std::ofstream(root / "Prefabs" / "Ambience.json") << R"({"name": "Ambience", "components": [
      {"type": "AudioSource", "clip": "Sounds/ambience", "volume": 0.5, "loop": true,
       "playOnAwake": true}]})";
    Resources::SetRoot(root.string());
    Time::Reset();
    scene = std::make_unique<Scene>("Sound");
    Scene::SetActive(scene.get());
  }
  void TearDown() override {
    // The order matters: the sources go first, since they point at clips, then the device, and
    // last the cache through which the clips were loaded.
    scene.reset();
    Audio::Shutdown();
    Resources::ClearCache();
  }

  void Write(const std::string& name, const std::string& bytes) {
    std::ofstream(root / "Sounds" / name, std::ios::binary) << bytes;
  }

  AudioSource* Source() {
    Entity* e = scene->CreateEntity("Player");
    auto* s = e->AddComponent<AudioSource>();
    return s;
  }
};

// Builds a 16-bit mono PCM file. Each sample takes two bytes, hence rate * 2 bytes a second: 1600
// bytes at 8000 Hz are 800 samples, or 0.1 s. Without data the whole data chunk is left out, not
// just emptied.
std::string Wav(uint32_t rate, uint32_t dataBytes, bool withData) {
  // WAV numbers are stored lowest byte first; each cast keeps the low eight bits of the shifted
  // value.
  auto le32 = [](uint32_t v) {
    return std::string{char(v), char(v >> 8), char(v >> 16), char(v >> 24)};
  };
  auto le16 = [](uint16_t v) { return std::string{char(v), char(v >> 8)}; };
  std::string fmt =
      "fmt " + le32(16) + le16(1) + le16(1) + le32(rate) + le32(rate * 2) + le16(2) + le16(16);
  std::string data = withData ? "data" + le32(dataBytes) + std::string(dataBytes, '\0') : "";
  std::string body = "WAVE" + fmt + data;
  // The RIFF size counts what follows it, so the eight bytes of the tag and the size itself are
  // not included.
  return "RIFF" + le32(uint32_t(body.size())) + body;
}

}  // namespace

TEST_F(AudioTest, ClipsLoadWithoutADeviceAndBadFilesAreOneLogLineEach) {
  ASSERT_FALSE(Audio::isOpen());
  const AudioClip* breakSound = Resources::Load<AudioClip>("Sounds/break");
  ASSERT_NE(breakSound, nullptr);
  // 11024 bytes of samples at 44100 bytes a second, about 0.25 s.
  EXPECT_NEAR(breakSound->length(), 11024.0 / 44100.0, 1e-4);  // 22.05 kHz, 16-bit mono

  Write("short.wav", Wav(8000, 1600, true));
  EXPECT_NEAR(Resources::Load<AudioClip>("Sounds/short")->length(), 0.1f, 1e-4);
  // Only the opening mark is that of an Ogg file; with no device to decode it, the clip is
  // accepted all the same.
  Write("stream.ogg", "OggS and the rest");
  EXPECT_NE(Resources::Load<AudioClip>("Sounds/stream"), nullptr);

  Log::SetEchoToStderr(false);
  Write("noise.wav", "this is not a sound");
  Write("nodata.wav", Wav(8000, 0, false));
  Write("zerorate.wav", Wav(0, 100, true));
  // The format chunk's contents run from byte 20 to byte 36, so a cut at 30 ends the file in the
  // middle of them.
  Write("cut.wav", Wav(8000, 100, true).substr(0, 30));
  for (const char* bad :
       {"Sounds/noise", "Sounds/nodata", "Sounds/zerorate", "Sounds/cut", "Sounds/missing"}) {
    SCOPED_TRACE(bad);
    // Measured before both loads, so the single line counted below covers the first failure and
    // the repeated request together.
    const size_t before = Log::Recent().size();
    EXPECT_EQ(Resources::Load<AudioClip>(bad), nullptr);
    EXPECT_EQ(Resources::Load<AudioClip>(bad), nullptr);  // asked again: no second line
    const std::string lines = Log::Recent().substr(before);
    EXPECT_EQ(std::count(lines.begin(), lines.end(), '\n'), 1) << lines;
    EXPECT_NE(lines.find(bad), std::string::npos) << lines;
  }
  Log::SetEchoToStderr(true);
}

TEST_F(AudioTest, SourcesWithoutADeviceCountWhatTheyWereAskedToPlay) {
  const AudioClip* breakSound = Resources::Load<AudioClip>("Sounds/break");
  AudioSource* player = Source();
  // This total belongs to the whole process and other tests may have raised it, so only the
  // difference is compared.
  const uint64_t before = Audio::oneShotsStarted();
  player->PlayOneShot(breakSound);
  player->PlayOneShot(breakSound, 0.5f);  // overlapping
  // A null clip is ignored and not counted, as is a request to a disabled source further down.
  player->PlayOneShot(nullptr);
  EXPECT_EQ(player->oneShotsStarted(), 2);
  EXPECT_EQ(player->lastOneShot(), breakSound);
  EXPECT_EQ(Audio::oneShotsStarted(), before + 2);
  player->SetEnabled(false);
  player->PlayOneShot(breakSound);
  EXPECT_EQ(player->oneShotsStarted(), 2);
  player->SetEnabled(true);

  player->clip = breakSound;  // 0.25 s long
  player->Play();
  EXPECT_TRUE(player->isPlaying());
  // 0.2 s is within the 0.25 s clip; the next 0.1 s takes the total to 0.3 s and past its end.
  Time::time += 0.2;
  EXPECT_TRUE(player->isPlaying());
  Time::time += 0.1;
  EXPECT_FALSE(player->isPlaying());
  player->SetLoop(true);
  player->Play();
  Time::time += 10;
  EXPECT_TRUE(player->isPlaying());
  player->Stop();
  EXPECT_FALSE(player->isPlaying());
  // Two calls of Play; the one-shots above have their own count.
  EXPECT_EQ(player->playsStarted(), 2);

  // The volume is held within 0 to 1.
  player->SetVolume(3);
  EXPECT_EQ(player->volume, 1);
  player->SetVolume(-1);
  EXPECT_EQ(player->volume, 0);
}

TEST_F(AudioTest, AmbienceFromATemplateLoopsFromTheStart) {
  const EntityTemplate* tmpl = Resources::Load<EntityTemplate>("Prefabs/Ambience");
  ASSERT_NE(tmpl, nullptr);
  // Nothing here calls Play: the template's playOnAwake alone must have started the loop.
  auto* ambience = Instantiate(*tmpl)->GetComponent<AudioSource>();
  ASSERT_NE(ambience, nullptr);
  EXPECT_EQ(ambience->clip, Resources::Load<AudioClip>("Sounds/ambience"));
  EXPECT_EQ(ambience->volume, 0.5f);
  EXPECT_TRUE(ambience->isPlaying());
  Time::time += 60;
  EXPECT_TRUE(ambience->isPlaying());
  ambience->entity()->SetActive(false);  // an inactive source is silent
  EXPECT_FALSE(ambience->isPlaying());
  ambience->entity()->SetActive(true);
  EXPECT_TRUE(ambience->isPlaying());
}

// SDL's dummy driver may open a device or not, an unknown one never does; all
// must behave.
TEST_F(AudioTest, ADeviceOpenOrNotNeitherCrashesNorLies) {
  const char* had = std::getenv("SDL_AUDIODRIVER");
  // Copied at once, because the setenv calls below may invalidate the pointer; afterwards had only
  // tells whether the variable was set at all.
  const std::string saved = had ? had : "";
  for (const char* driver : {"dummy", "no-such-driver"}) {
    SCOPED_TRACE(driver);
    setenv("SDL_AUDIODRIVER", driver, 1);
    Log::SetEchoToStderr(false);
    // The result is kept rather than assumed, since the dummy driver may go either way; the checks
    // after Shutdown depend on it.
    const bool open = Audio::Init(true);
    Log::SetEchoToStderr(true);
    EXPECT_EQ(Audio::isOpen(), open);
    if (std::string(driver) != "dummy") {
      EXPECT_FALSE(open);
    }
    AudioSource* player = Source();
    player->clip = Resources::Load<AudioClip>("Sounds/ambience");
    player->SetLoop(true);
    player->Play();
    // Three times as many as can sound at once: each request is still counted, whether or not a
    // channel was free.
    for (int i = 0; i < 3 * Audio::kChannels; ++i)  // more one-shots than channels
      player->PlayOneShot(Resources::Load<AudioClip>("Sounds/break"));
    EXPECT_EQ(player->oneShotsStarted(), 3 * Audio::kChannels);
    EXPECT_TRUE(player->isPlaying());
    player->SetVolume(0.3f);
    player->Stop();
    EXPECT_FALSE(player->isPlaying());
    player->Play();
    Audio::Shutdown();  // the device goes: its sounds stop, nothing dangles
    EXPECT_FALSE(Audio::isOpen());
    if (open) {
      EXPECT_FALSE(player->isPlaying());
    }
    // The same source must go on working after the device has gone, now judged by game time alone.
    player->PlayOneShot(Resources::Load<AudioClip>("Sounds/break"));
    player->Play();
    EXPECT_TRUE(player->isPlaying());
  }
  EXPECT_FALSE(Audio::Init(false));
  // Puts the environment back for later tests in this process; a variable that was not set is
  // removed, not left empty.
  if (had)
    setenv("SDL_AUDIODRIVER", saved.c_str(), 1);
  else
    unsetenv("SDL_AUDIODRIVER");
}
