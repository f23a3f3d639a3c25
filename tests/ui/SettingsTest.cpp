/*
 * Drives the settings window of the game scene with injected taps and slider presses and checks
 * that three things agree: the live object a setting acts on, what its control shows, and the
 * settings record in the saved world file. A test opens a world, then the window, since the
 * helpers look controls up under SettingsWindow. Values travel both ways: from a control through
 * the live object into the file, and from a loaded file or a direct change back to the control.
 * The quality level is static and so outlives each scene, which is why teardown puts it back.
 */
#include <gtest/gtest.h>

#include "camera/ZoomCamera.h"
#include "camera/ZoomCheckbox.h"
#include "data/PlayerManager.h"
#include "platform/audio/AudioSource.h"
#include "platform/render/QualitySettings.h"
#include "platform/ui/CanvasScaler.h"
#include "platform/ui/Dropdown.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Toggle.h"
#include "support/GameSceneFixture.h"
#include "ui/FPSCount.h"
#include "world/SaveWorld.h"
#include "world/WorldFormat.h"

namespace {

using engine::Entity;

class SettingsTest : public GameSceneFixture {
 protected:
  void TearDown() override {
    GameSceneFixture::TearDown();
    // The level does not belong to the scene, so a test that ended on Low would otherwise pass it
    // on to the next one.
    engine::QualitySettings::SetQualityLevel(engine::QualitySettings::kHigh);
  }
  void OpenSettings() {
    Tap("SettingsButton");
    // A failed ASSERT returns from this helper only; the calling test goes on after the failure is
    // recorded.
    ASSERT_TRUE(Ui("SettingsWindow")->activeSelf());
  }
  Entity* Control(const std::string& name) { return Ui("SettingsWindow/" + name); }
  // A finger pressed on the slider's track where it means `fraction`.
  void PressSlider(const std::string& name, float fraction) {
    // The area the handle slides in gives the scale, not the whole slider. With an area that
    // starts at x 100 and is 200 wide, a fraction of 0.25 presses at x 150.
    const engine::Rect r =
        Control(name + "/Handle Slide Area")->GetComponent<engine::RectTransform>()->ScreenRect();
    engine::Input::InjectPointerDown(r.x + fraction * r.width, r.y + r.height / 2);
    // Press and release get a frame each, so the scene runs once with the finger down before it is
    // lifted.
    Frames(1);
    engine::Input::InjectPointerUp();
    Frames(1);
  }
  void Choose(const std::string& dropdown, const std::string& option) {
    // The first tap opens the list, and the items are looked for after it. The option has to match
    // an item, as `item` stays null otherwise.
    Tap(Control(dropdown));
    Entity* item = nullptr;
    // The search covers every root of the scene, not just the dropdown's own children. The ": "
    // before the option makes "Low" match a name ending in ": Low" but not one ending in "Slow";
    // if several match, the last one found is tapped.
    for (const auto& root : scene->roots())
      for (auto* t : root->GetComponentsInChildren<engine::RectTransform>())
        if (t->entity()->name().ends_with(": " + option)) item = t->entity();
    Tap(item);
  }
  float Music() const {
    return scene->Find("Ambience")->GetComponent<engine::AudioSource>()->volume;
  }
  float Effects() const {
    return PlayerManager::player->GetComponent<engine::AudioSource>()->volume;
  }
  float Scale() const {
    return scene->Find("Canvas")->GetComponent<engine::CanvasScaler>()->matchWidthOrHeight;
  }
  float SliderShows(const std::string& name) {
    return Control(name)->GetComponent<engine::Slider>()->value();
  }
  int DropdownShows(const std::string& name) {
    return Control(name)->GetComponent<engine::Dropdown>()->value();
  }
  bool Ticked(const std::string& name) {
    return Control(name)->GetComponent<engine::Toggle>()->isOn();
  }
  // Parses the file afresh, so it gives the state of the last save and not of the live scene. Save
  // has to run first.
  SettingsJSON Saved() { return *ReadWorld(files.Read("_WorldData_0.dat")).record->settings; }
};

TEST_F(SettingsTest, EachControlChangesItsValueAtOnceAndTheWorldKeepsIt) {
  Open();
  OpenSettings();
  PressSlider("Audio Slider", 0.25f);
  // The value comes from a position on the screen, so it is compared with a tolerance here; the
  // comparisons after the save are exact.
  EXPECT_NEAR(Music(), 0.25f, 0.01f);
  PressSlider("Effects Slider", 0.75f);
  EXPECT_NEAR(Effects(), 0.75f, 0.01f);
  EXPECT_NEAR(Music(), 0.25f, 0.01f);  // each slider keeps to its own source
  PressSlider("Scale Slider", 0.4f);
  EXPECT_NEAR(Scale(), 0.4f, 0.01f);
  Choose("Panel/Quality", "Low");
  EXPECT_EQ(engine::QualitySettings::GetQualityLevel(), engine::QualitySettings::kLow);
  Tap(Control("FPS Toggle"));
  EXPECT_TRUE(Ui("FPSCounter")->activeSelf());
  Tap(Control("ZoomCheckbox"));
  EXPECT_TRUE(ZoomCamera::zoomCamera->isEnabled);
  Choose("ControlType", "Joystick left");
  EXPECT_TRUE(Ui("PlayerControls/Joystick")->activeSelf());

  // The values really reached are kept, not the fractions pressed, so that the file and the
  // reloaded scene can be held to exact equality.
  const float music = Music(), effects = Effects(), scale = Scale();
  ASSERT_TRUE(scene->Find("World")->GetComponent<SaveWorld>()->Save());
  const SettingsJSON saved = Saved();
  EXPECT_EQ(saved.audio_volume, music);
  EXPECT_EQ(saved.effect_volume, effects);
  EXPECT_EQ(saved.GUI_Scale, scale);
  // Dropdown choices are stored by index: "Low" is 0, and "Joystick left" below is 1.
  EXPECT_EQ(saved.quality_index, 0);
  EXPECT_TRUE(saved.show_FPS);
  EXPECT_TRUE(saved.show_zoom);
  EXPECT_EQ(saved.control_type, 1);

  // The level would still be Low from the tap above, and the check after reopening would then pass
  // even if loading never set it.
  engine::QualitySettings::SetQualityLevel(engine::QualitySettings::kHigh);  // another world's
  Reopen();
  EXPECT_EQ(Music(), music);
  EXPECT_EQ(Effects(), effects);
  EXPECT_EQ(Scale(), scale);
  EXPECT_EQ(engine::QualitySettings::GetQualityLevel(), engine::QualitySettings::kLow);
  EXPECT_TRUE(Ui("FPSCounter")->activeSelf());
  EXPECT_TRUE(ZoomCamera::zoomCamera->isEnabled);
  EXPECT_TRUE(Ui("PlayerControls/Joystick")->activeSelf());
  // The live values were checked with the window closed; now the controls must show the same ones.
  OpenSettings();
  EXPECT_EQ(SliderShows("Audio Slider"), music);
  EXPECT_EQ(SliderShows("Effects Slider"), effects);
  EXPECT_EQ(SliderShows("Scale Slider"), scale);
  EXPECT_EQ(DropdownShows("Panel/Quality"), 0);
  EXPECT_TRUE(Ticked("FPS Toggle"));
  EXPECT_TRUE(Ticked("ZoomCheckbox"));
  EXPECT_EQ(DropdownShows("ControlType"), 1);
}

TEST_F(SettingsTest, ControlsFollowValuesSetByLoadingOrAnythingElseWithinAFrame) {
  // Works on a copy of the parsed starting world, so just the fields set below differ from it.
  New_WorldJSON w = *ReadWorld(StartingWorldText()).record;
  w.settings->audio_volume = 0.3f;
  w.settings->effect_volume = 0.6f;
  w.settings->GUI_Scale = 0.25f;
  w.settings->quality_index = 1;
  w.settings->show_FPS = true;
  Open(WriteWorld(w));
  OpenSettings();
  EXPECT_FLOAT_EQ(SliderShows("Audio Slider"), 0.3f);
  EXPECT_FLOAT_EQ(SliderShows("Effects Slider"), 0.6f);
  EXPECT_FLOAT_EQ(SliderShows("Scale Slider"), 0.25f);
  EXPECT_EQ(DropdownShows("Panel/Quality"), 1);
  EXPECT_TRUE(Ticked("FPS Toggle"));

  // These changes go past the controls, straight to the live objects. One frame must be enough for
  // the open window to show them.
  scene->Find("Ambience")->GetComponent<engine::AudioSource>()->SetVolume(0.8f);
  PlayerManager::player->GetComponent<engine::AudioSource>()->SetVolume(0.1f);
  engine::QualitySettings::SetQualityLevel(2);
  Frames(1);
  EXPECT_FLOAT_EQ(SliderShows("Audio Slider"), 0.8f);
  EXPECT_FLOAT_EQ(SliderShows("Effects Slider"), 0.1f);
  EXPECT_EQ(DropdownShows("Panel/Quality"), 2);
}

TEST_F(SettingsTest, LoadedValuesOutsideTheirRangesAreBroughtIn) {
  New_WorldJSON w = *ReadWorld(StartingWorldText()).record;
  w.settings->audio_volume = 3;
  w.settings->effect_volume = -1;
  w.settings->GUI_Scale = 7;
  // The highest level is 2, so 9 must come in as 2; the -4 further down must come in as 0.
  w.settings->quality_index = 9;
  Open(WriteWorld(w));
  EXPECT_EQ(Music(), 1);
  EXPECT_EQ(Effects(), 0);
  EXPECT_EQ(Scale(), 1);
  EXPECT_EQ(engine::QualitySettings::GetQualityLevel(), 2);
  w.settings->quality_index = -4;
  // The same record is written again with its other three values still out of range, so the save
  // below also shows that 3, -1 and 7 go back into the file as 1, 0 and 1.
  Open(WriteWorld(w));
  EXPECT_EQ(engine::QualitySettings::GetQualityLevel(), 0);
  ASSERT_TRUE(scene->Find("World")->GetComponent<SaveWorld>()->Save());
  const SettingsJSON saved = Saved();
  EXPECT_EQ(saved.audio_volume, 1);
  EXPECT_EQ(saved.effect_volume, 0);
  EXPECT_EQ(saved.GUI_Scale, 1);
  EXPECT_EQ(saved.quality_index, 0);
}

TEST_F(SettingsTest, TheFrameCounterShowsNothingBeforeAFrameThenTheSmoothedRate) {
  // The argument is the length of a frame in seconds: 1/30 gives 30, and 0, which has no rate,
  // gives an empty label.
  EXPECT_EQ(FPSCount::Label(0), "");
  EXPECT_EQ(FPSCount::Label(2.0f), "FPS: 0");  // 0.5 goes to the even 0
  EXPECT_EQ(FPSCount::Label(1.0f / 30), "FPS: 30");
  Open();
  Tap(Ui("SettingsButton"));
  Tap(Control("FPS Toggle"));
  // Runs many frames before reading, because the label shows a smoothed rate and not that of a
  // single frame.
  Frames(120);
  EXPECT_EQ(TextOf("FPSCounter"), "FPS: 60");
}

}  // namespace
