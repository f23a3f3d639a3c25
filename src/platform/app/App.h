#pragma once

#include <functional>
#include <memory>
#include <string>

#include "platform/app/AppOptions.h"
#include "platform/app/FrameRunner.h"
#include "platform/app/ScriptRunner.h"
#include "platform/core/SceneFile.h"

namespace engine {

class Scene;
class FileStore;
class PreferenceStore;
class RenderDevice;
class HttpClient;
class RewardedVideoService;
class LocalAnalytics;

// The running program: the current scene, the frame loop in the engine's frame
// order, app lifecycle (pause, resume, quit), and the host scripts drive.
class App : public ScriptHost {
 public:
  explicit App(AppOptions options);
  ~App() override;

  int Run();
  static App* Current() { return current_; }

  Scene* scene() const { return scene_.get(); }
  // Loads a scene by name at the end of the current frame.
  void RequestScene(std::string name) { pendingScene_ = std::move(name); }
  // Builds a scene over the next frames while the current one runs; the
  // current scene goes when the new one is ready. Progress from 0 to 1.
  void RequestSceneAsync(std::string name);
  bool loadingScene() const { return asyncLoad_ != nullptr; }
  float sceneLoadProgress() const;
  const AppOptions& options() const { return options_; }
  const std::string& dataDir() const { return dataDir_; }

  // Opens a world from the command line (--world N, --new-world NAME) on the
  // menu scene just loaded: game code registers it. Returns the problem, or
  // "" with the scene to switch to in `scene`.
  using OpenWorldHook = std::function<std::string(const AppOptions&, std::string& scene)>;
  static void SetOpenWorldHook(OpenWorldHook hook) { OpenWorldHookRef() = std::move(hook); }

  // One frame of dt seconds of game time.
  void Frame(float dt);

  // ScriptHost
  void RunFrames(int frames) override;
  double GameTime() const override;
  bool QuitRequested() const override { return quit_; }
  bool SceneReady() const override { return scene_ && sceneRan_; }
  std::string PointerDown(Vector2 screen) override;
  std::string PointerMove(Vector2 screen) override;
  std::string PointerUp() override;
  std::string WorldToScreen(Vector2 world, Vector2& screen) override;
  std::string Key(const std::string& name, bool down) override;
  std::string FindElement(const std::string& name, int index, Vector2& centre) override;
  std::string FindElementByText(const std::string& text, int index, Vector2& centre) override;
  std::string TypeText(const std::string& text) override;
  std::string Pause(bool paused) override;
  std::string Quit() override;
  std::string Screenshot(const std::string& file) override;
  JsonValue Dump() override;

 private:
  bool Init(std::string& error);
  bool SwitchScene(const std::string& name, std::string& error);
  void AdvanceSceneLoads();
  void PollEvents();
  void Render(RenderDevice& device);
  RenderDevice* ScreenshotDevice(std::string& error);
  int RunScript();
  int RunWindowed();

  static inline App* current_ = nullptr;
  static OpenWorldHook& OpenWorldHookRef() {
    static OpenWorldHook hook;
    return hook;
  }

  AppOptions options_;
  std::string dataDir_;
  std::unique_ptr<FileStore> files_;
  std::unique_ptr<HttpClient> http_;
  std::unique_ptr<RewardedVideoService> videos_;
  std::unique_ptr<LocalAnalytics> analytics_;
  std::unique_ptr<PreferenceStore> prefs_;
  std::unique_ptr<Scene> scene_;
  std::string pendingScene_;
  std::unique_ptr<SceneLoad> asyncLoad_;
  std::unique_ptr<RenderDevice> window_;     // the game's window, when there is one
  std::unique_ptr<RenderDevice> offscreen_;  // headless screenshots
  FrameRunner frames_;
  float frameTime_ = 1.0f / 60.0f;
  bool sceneRan_ = false;  // the current scene has run a frame
  bool quit_ = false;
  bool paused_ = false;
};

int RunApp(int argc, char** argv);

}  // namespace engine
