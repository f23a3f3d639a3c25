#pragma once

#include <gtest/gtest.h>
#include <stdlib.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>

#include "data/GameSettings.h"
#include "platform/app/FrameRunner.h"
#include "platform/core/Log.h"
#include "platform/core/Resources.h"
#include "platform/core/Scene.h"
#include "platform/core/SceneFile.h"
#include "platform/core/Time.h"
#include "platform/storage/FileStore.h"
#include "platform/storage/PreferenceStore.h"

// A fresh data directory with its file and preference stores made current,
// and the real assets as the resource root.
class WorldTestDir {
 public:
  WorldTestDir() {
    std::string pattern =
        (std::filesystem::temp_directory_path() / "brumora-worlds-XXXXXX").string();
    dir_ = ::mkdtemp(pattern.data());
    // Setting the root again would free the templates the catalogue refers to.
    const std::string root = std::string(BRUMORA_TEST_ASSETS) + "/resources";
    if (engine::Resources::root() != root) engine::Resources::SetRoot(root);
    files_ = std::make_unique<engine::FileStore>(dir_);
    engine::FileStore::SetCurrent(files_.get());
    ResetPreferences();
    // The menu's information text is not fetched from the network in tests.
    Write("Settings.json", R"({"info_text_url": ""})");
    GameSettings::Reload();
  }
  ~WorldTestDir() {
    engine::PreferenceStore::SetCurrent(nullptr);
    engine::FileStore::SetCurrent(nullptr);
    prefs_.reset();
    GameSettings::Reload();
    std::error_code ec;
    std::filesystem::remove_all(dir_, ec);
  }

  // Reads prefs.json again, as a new start of the game would.
  void ResetPreferences() {
    prefs_ = std::make_unique<engine::PreferenceStore>(*files_);
    engine::PreferenceStore::SetCurrent(prefs_.get());
  }

  const std::string& dir() const { return dir_; }
  std::string Path(const std::string& name) const { return dir_ + "/" + name; }
  bool Has(const std::string& name) const { return std::filesystem::exists(Path(name)); }
  std::string Read(const std::string& name) const {
    std::ifstream in(Path(name), std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
  }
  void Write(const std::string& name, const std::string& text) const {
    std::ofstream(Path(name), std::ios::binary) << text;
  }
  engine::PreferenceStore& prefs() { return *prefs_; }

 private:
  std::string dir_;
  std::unique_ptr<engine::FileStore> files_;
  std::unique_ptr<engine::PreferenceStore> prefs_;
};

// A scene from the game's scene files, made active, stepped frame by frame.
class TestScene {
 public:
  explicit TestScene(const std::string& name) {
    engine::Time::Reset();
    std::string error;
    scene_ = engine::LoadScene(name, error);
    EXPECT_TRUE(scene_) << error;
    if (scene_) engine::Scene::SetActive(scene_.get());
  }
  ~TestScene() {
    scene_.reset();
    engine::Scene::SetActive(nullptr);
  }
  engine::Scene& scene() const { return *scene_; }
  engine::Scene* operator->() const { return scene_.get(); }
  engine::Scene& operator*() const { return *scene_; }
  explicit operator bool() const { return scene_ != nullptr; }

  void Frame() { frames_.Frame(scene_.get(), engine::Time::deltaTime); }

  template <class T>
  T* Find() const {
    for (const auto& root : scene_->roots())
      if (T* c = root->GetComponentInChildren<T>(true)) return c;
    return nullptr;
  }

 private:
  std::unique_ptr<engine::Scene> scene_;
  engine::FrameRunner frames_;
};

inline std::string StartingWorldText() {
  std::ifstream in(std::string(BRUMORA_TEST_ASSETS) + "/resources/Worlds/skyblock.txt",
                   std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), {});
}
