/*
 * Starts the game, runs its frames and takes it down again. RunApp parses the arguments and hands
 * over to Run, which lets Init set up storage, services, input, window and sound, loads the scene
 * "Main", then plays a script, the windowed loop or one after the other. Both go through Frame,
 * which updates, draws and only at its end swaps scenes. Quit sets quit_, which the loops check
 * before each frame. The script-facing methods that return a string give "" for success and
 * otherwise the problem.
 */
#include "platform/app/App.h"

#include <SDL.h>

#include <algorithm>
#include <csignal>
#include <filesystem>
#include <iostream>
#include <string_view>

#include "platform/ads/LocalRewardedVideo.h"
#include "platform/ads/NoRewardedVideo.h"
#include "platform/analytics/LocalAnalytics.h"
#include "platform/app/AppSettings.h"
#include "platform/app/Automation.h"
#include "platform/audio/Audio.h"
#include "platform/core/Log.h"
#include "platform/core/Random.h"
#include "platform/core/Resources.h"
#include "platform/core/Scene.h"
#include "platform/core/SceneFile.h"
#include "platform/core/Time.h"
#include "platform/input/Input.h"
#include "platform/render/Camera.h"
#include "platform/render/RenderDevice.h"
#include "platform/render/Screen.h"
#include "platform/render/WorldRenderer.h"
#include "platform/storage/FileStore.h"
#include "platform/storage/PreferenceStore.h"
#include "platform/ui/CanvasRenderer.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/RectTransform.h"
#include "platform/web/HttpClient.h"

namespace engine {
namespace {

// The handler does no more than set this flag, since quit hooks may not run inside a signal
// handler; Frame sees it and calls Quit on the main thread.
volatile std::sig_atomic_t g_terminate = 0;
void OnTerminate(int) {
  g_terminate = 1;
}

// The asset root: --assets, BRUMORA_ASSETS, else the assets folder beside the
// program. A phone has no such folder (SDL gives no base path there): a
// relative root is read inside the app's package, which holds the folder's
// contents.
std::string AssetRoot(const AppOptions& options) {
  std::string dir = options.assetDir;
  if (dir.empty())
    if (const char* env = std::getenv("BRUMORA_ASSETS")) dir = env;
  if (dir.empty())
    if (char* base = SDL_GetBasePath()) {
      // SDL's base path ends with a separator, so "/opt/game/" becomes "/opt/game/assets" and the
      // root returned is "/opt/game/assets/resources". The string belongs to the caller, hence
      // SDL_free.
      dir = std::string(base) + "assets";
      SDL_free(base);
    }
  return dir.empty() ? "resources" : dir + "/resources";
}

std::string FindDataDir(const AppOptions& options) {
  if (!options.dataDir.empty()) return options.dataDir;
  if (char* pref = SDL_GetPrefPath("Brumora", "Brumora")) {
    std::string dir = pref;
    SDL_free(pref);
    // SDL ends this path with a separator, while the users of dataDir_ add their own "/".
    if (!dir.empty() && dir.back() == '/') dir.pop_back();
    return dir;
  }
  return ".";
}

}  // namespace

App::App(AppOptions options) : options_(std::move(options)) {
  current_ = this;
}

// The order matters: the scene goes first, while the services its components may use are still
// registered, and the canvas renderer lets go of its device resources before the devices are
// destroyed. Each Current() pointer is cleared only if it still points at this app's own object,
// so a service set by someone else stays registered.
App::~App() {
  scene_.reset();
  if (HttpClient::Current() == http_.get()) HttpClient::SetCurrent(nullptr);
  if (RewardedVideoService::Current() == videos_.get()) RewardedVideoService::SetCurrent(nullptr);
  if (AnalyticsService::Current() == analytics_.get()) AnalyticsService::SetCurrent(nullptr);
  http_.reset();
  if (PreferenceStore::Current() == prefs_.get()) PreferenceStore::SetCurrent(nullptr);
  if (FileStore::Current() == files_.get()) FileStore::SetCurrent(nullptr);
  CanvasRenderer::ReleaseDeviceResources();
  offscreen_.reset();
  window_.reset();
  Audio::Shutdown();
  if (current_ == this) current_ = nullptr;
}

// On false, `error` says why and the app must not run. The data directory comes first because the
// log, the stores and the analytics file all live in it.
bool App::Init(std::string& error) {
  dataDir_ = FindDataDir(options_);
  std::error_code ec;
  std::filesystem::create_directories(dataDir_, ec);
  // The error code of create_directories is not consulted: what counts is whether a directory is
  // there afterwards.
  if (!std::filesystem::is_directory(dataDir_)) {
    error = "cannot use the data directory " + dataDir_;
    return false;
  }
  Log::OpenFile(dataDir_ + "/brumora.log");
  files_ = std::make_unique<FileStore>(dataDir_);
  // Each run's first line says which game wrote what follows, and where.
  Log::Info("Brumora ", BRUMORA_VERSION, " starts; data folder ", files_->dataDir());
  files_->RemoveLeftoverTemporaries();
  FileStore::SetCurrent(files_.get());
  prefs_ = std::make_unique<PreferenceStore>(*files_);
  PreferenceStore::SetCurrent(prefs_.get());
  http_ = std::make_unique<HttpClient>();
  HttpClient::SetCurrent(http_.get());
  // This build has no advertising or analytics service: no video is ever
  // ready unless demonstrations were asked for, and events go to a local file.
  if (options_.demoVideos)
    videos_ = std::make_unique<LocalRewardedVideo>();
  else
    videos_ = std::make_unique<NoRewardedVideo>();
  RewardedVideoService::SetCurrent(videos_.get());
  analytics_ = std::make_unique<LocalAnalytics>(dataDir_);
  AnalyticsService::SetCurrent(analytics_.get());
  Resources::SetRoot(AssetRoot(options_));
  // With --seed the random sequence can be repeated; otherwise the performance counter makes runs
  // differ.
  Random::Seed(options_.seed.value_or(uint64_t(SDL_GetPerformanceCounter())));
  Time::Reset();
  if (options_.frameTime) frameTime_ = *options_.frameTime;
  AppSettings::SetDebugKeys(options_.debugKeys);
  std::signal(SIGTERM, OnTerminate);
  std::signal(SIGINT, OnTerminate);
  // Past a file-size limit a write then fails (EFBIG) and the save says so,
  // instead of the signal ending the game in the middle of it.
  std::signal(SIGXFSZ, SIG_IGN);
  Input::Reset();
  if (!options_.headless) {
    RenderDevice::WindowOptions window;
    window.vsync = AppSettings::VSyncCount() > 0;
    window.targetFrameRate = AppSettings::TargetFrameRate();
    window_ = RenderDevice::OpenWindow(window, error);
    if (!window_) return false;
    // Without a display SDL falls back on a window nobody sees, and the game
    // would run on unseen for ever: unless that driver was asked for, stop.
    const char* driver = SDL_GetCurrentVideoDriver();
    const char* asked = SDL_GetHint(SDL_HINT_VIDEODRIVER);
    if (driver &&
        (std::string_view(driver) == "offscreen" || std::string_view(driver) == "dummy") &&
        !(asked && *asked)) {
      window_.reset();
      error =
          "no display found (is DISPLAY or WAYLAND_DISPLAY set?); to play without a window use "
          "--headless with --script FILE";
      return false;
    }
    SDL_StopTextInput();  // on until a text field takes focus
  }
  // No sound device headless (and none needed): every sound call is then skipped.
  Audio::Init(!options_.headless);
  return true;
}

// On failure no scene is left, as the old one is already gone, so the callers end the game.
// sceneRan_ falls back to false, which keeps SceneReady() false until the new scene has been
// through a whole Frame.
bool App::SwitchScene(const std::string& name, std::string& error) {
  // The old scene goes whole (its OnDestroy hooks run) before the new one wakes.
  scene_.reset();
  Scene::SetActive(nullptr);
  frames_.Reset();
  scene_ = LoadScene(name, error);
  sceneRan_ = false;
  if (!scene_) return false;
  Scene::SetActive(scene_.get());
  Log::Info("scene ", name, " loaded");
  return true;
}

void App::PollEvents() {
  if (!window_) return;
  SDL_Event event;
  while (SDL_PollEvent(&event)) {
    switch (event.type) {
      case SDL_QUIT:
      case SDL_APP_TERMINATING:
        Quit();
        break;
      case SDL_APP_WILLENTERBACKGROUND:
        // Phones may end the app in the background: save now, as SDL advises.
        Pause(true);
        break;
      case SDL_APP_DIDENTERFOREGROUND:
        Pause(false);
        break;
      case SDL_WINDOWEVENT:
        if (event.window.event == SDL_WINDOWEVENT_MINIMIZED) Pause(true);
        if (event.window.event == SDL_WINDOWEVENT_RESTORED) Pause(false);
        if (event.window.event == SDL_WINDOWEVENT_SIZE_CHANGED)
          Screen::SetSize(event.window.data1, event.window.data2);
        break;
      case SDL_KEYDOWN:
        // Key repeats are ignored, so holding F12 gives one picture; pressed in frame 120 it
        // writes screenshot-120.png.
        if (event.key.keysym.sym == SDLK_F12 && !event.key.repeat) {
          const std::string file =
              dataDir_ + "/screenshot-" + std::to_string(Time::frameCount) + ".png";
          const std::string problem = Screenshot(file);
          if (problem.empty()) Log::Info("screenshot saved to ", file);
        }
        break;
      default:
        break;
    }
    Input::HandleEvent(event);
  }
}

// The world is drawn first and the canvases over it. Without a scene the frame is just cleared to
// black.
void App::Render(RenderDevice& device) {
  device.BeginFrame({0, 0, 0, 1});
  if (!scene_) return;
  WorldRenderer::Render(*scene_, device);
  CanvasRenderer::Render(*scene_, device);
}

// Drawing sits between Update and End, so entities destroyed during the frame are flushed, and
// game time moves on, only after the picture is made. Scene changes come last, when no scene code
// is running any more. Pausing stops the drawing here, not the updates.
void App::Frame(float dt) {
  if (g_terminate && !quit_) Quit();
  PollEvents();
  // Downloads and the video finish on the main thread, between frames' work.
  if (http_) http_->Poll();
  if (videos_) videos_->Update(dt);
  frames_.Update(scene_.get(), dt);
  if (window_ && !paused_) {
    Render(*window_);
    window_->Present();
  }
  frames_.End(scene_.get());
  sceneRan_ = true;
  AdvanceSceneLoads();
}

// A load already under way is dropped in favour of the new one.
void App::RequestSceneAsync(std::string name) {
  asyncLoad_ = std::make_unique<SceneLoad>(std::move(name));
}

// Reads 1 when nothing is loading, which includes the time after a load has finished or failed.
float App::sceneLoadProgress() const {
  return asyncLoad_ ? asyncLoad_->progress() : 1.0f;
}

// Carries out at most one scene change per frame. A direct request wins over a background load,
// which is then discarded.
void App::AdvanceSceneLoads() {
  std::string error;
  if (!pendingScene_.empty()) {
    // The request is taken out before the switch, so that another one made while the new scene
    // loads is kept for the next frame instead of being cleared.
    std::string name = std::move(pendingScene_);
    pendingScene_.clear();
    asyncLoad_.reset();
    if (!SwitchScene(name, error)) {
      Log::Error(error);
      quit_ = true;
    }
    return;
  }
  if (!asyncLoad_ || !asyncLoad_->Step()) return;
  // Moved out first, so loadingScene() is already false and a load requested during Activate is
  // not overwritten.
  std::unique_ptr<SceneLoad> load = std::move(asyncLoad_);
  if (load->failed()) {
    // The scene the player is in stays; a broken scene file is a log line.
    Log::Error(load->error());
    return;
  }
  // From here the old scene is gone, so unlike the failure above, one in Activate leaves nothing
  // to play and ends the game.
  scene_.reset();
  Scene::SetActive(nullptr);
  frames_.Reset();
  scene_ = load->Activate(error);
  sceneRan_ = false;
  if (!scene_) {
    Log::Error(error);
    quit_ = true;
    return;
  }
  Log::Info("scene ", load->name(), " loaded");
}

// Uses the fixed frameTime_ rather than the clock: at the default 1/60, 60 frames are one second
// of game time however long they take. A quit stops the run early.
void App::RunFrames(int frames) {
  for (int i = 0; i < frames && !quit_; ++i) Frame(frameTime_);
}

double App::GameTime() const {
  return Time::time;
}

std::string App::PointerDown(Vector2 screen) {
  Input::InjectPointerDown(screen.x, screen.y);
  return "";
}

std::string App::PointerMove(Vector2 screen) {
  Input::InjectPointerMove(screen.x, screen.y);
  return "";
}

std::string App::PointerUp() {
  Input::InjectPointerUp();
  return "";
}

// Without a main camera `screen` is left untouched.
std::string App::WorldToScreen(Vector2 world, Vector2& screen) {
  Camera* camera = Camera::main();
  if (!camera) return "the scene has no main camera";
  screen = camera->WorldToScreenPoint({world.x, world.y, 0}).xy();
  return "";
}

std::string App::Key(const std::string& name, bool down) {
  if (!Input::InjectKey(name, down)) return "unknown key '" + name + "'";
  return "";
}

namespace {

// The index counts from 0. With two matches for "Play", index 2 gives "no active interface element
// named 'Play' number 2"; for index 0 the number is left out.
std::string CentreOf(const std::vector<Entity*>& found, const std::string& what, int index,
                     Vector2& centre) {
  if (index >= int(found.size()))
    return "no active interface element " + what +
           (index ? " number " + std::to_string(index) : std::string());
  const RectTransform* rect = found[size_t(index)]->GetComponent<RectTransform>();
  if (!rect) return what + " is not an interface element";
  centre = rect->ScreenCenter();
  return "";
}

}  // namespace

std::string App::FindElement(const std::string& name, int index, Vector2& centre) {
  if (!scene_) return "no scene";
  return CentreOf(EventSystem::Of(*scene_).FindElements(name), "named '" + name + "'", index,
                  centre);
}

std::string App::FindElementByText(const std::string& text, int index, Vector2& centre) {
  if (!scene_) return "no scene";
  return CentreOf(EventSystem::Of(*scene_).FindElementsByText(text), "reading '" + text + "'",
                  index, centre);
}

std::string App::TypeText(const std::string& text) {
  Input::InjectText(text);
  return "";
}

// A window is used when there is one; otherwise an offscreen device is created at the first
// screenshot and kept for later ones. Null means creation failed. App keeps ownership either way.
RenderDevice* App::ScreenshotDevice(std::string& error) {
  if (window_) return window_.get();
  if (!offscreen_) offscreen_ = RenderDevice::CreateOffscreen(Screen::width, Screen::height, error);
  return offscreen_.get();
}

std::string App::Screenshot(const std::string& file) {
  std::string error;
  RenderDevice* device = ScreenshotDevice(error);
  if (!device) return "no renderer for screenshots: " + error;
  // The picture is drawn now from the current state, as the window would show it.
  Render(*device);
  if (!device->SaveScreenshot(file)) return "cannot write the screenshot " + file;
  return "";
}

// Asking for the current state does nothing, so a window that is minimised and then sent to the
// background broadcasts a single pause.
std::string App::Pause(bool paused) {
  if (paused == paused_) return "";
  paused_ = paused;
  Audio::SetPaused(paused);
  if (scene_) scene_->BroadcastPause(paused);
  return "";
}

// Only marks the end: the frame in progress still finishes and the loops stop at their next check.
// Later calls return at once, so the scene's quit hooks are not run again.
std::string App::Quit() {
  if (quit_) return "";
  if (scene_) scene_->BroadcastQuit();
  quit_ = true;
  return "";
}

JsonValue App::Dump() {
  return Automation::Dump(scene_.get());
}

// Returns 2 when the script cannot be read or parsed, before any of its lines has run; otherwise
// the runner's own code.
int App::RunScript() {
  auto text = Resources::ReadFile(options_.script);
  if (!text) {
    std::cerr << "brumora: cannot read script " << options_.script << "\n";
    return 2;
  }
  std::string error;
  auto lines = ParseScript(*text, error);
  if (!lines) {
    std::cerr << "brumora: " << options_.script << ": " << error << "\n";
    return 2;
  }
  ScriptRunner runner(*this);
  const int code = runner.Run(*lines);
  if (code != 0) std::cerr << "brumora: " << options_.script << ": " << runner.message() << "\n";
  return code;
}

int App::RunWindowed() {
  Uint64 last = SDL_GetPerformanceCounter();
  const double frequency = double(SDL_GetPerformanceFrequency());
  while (!quit_) {
    const Uint64 now = SDL_GetPerformanceCounter();
    // Real time between frames, capped so a stall does not become a leap.
    float dt = float(double(now - last) / frequency);
    last = now;
    if (options_.frameTime) dt = *options_.frameTime;
    Frame(std::min(dt, 0.1f));
    // Applied again each frame because game code may change these settings while running.
    window_->SetVSync(AppSettings::VSyncCount() > 0);
    window_->SetTargetFrameRate(AppSettings::TargetFrameRate());
    const int fps = AppSettings::TargetFrameRate();
    // Without vertical sync nothing else paces the loop. At 60 frames per second a frame has about
    // 16.7 ms; if 5 ms are spent, 11.7 remain and the delay is cut to 11 whole milliseconds.
    if (fps > 0 && !window_->vsync()) {
      const double spent = double(SDL_GetPerformanceCounter() - now) / frequency;
      const double left = 1.0 / fps - spent;
      if (left > 0) SDL_Delay(Uint32(left * 1000));
    }
    // A paused game presents nothing, so presenting cannot slow the loop; this keeps it below 20
    // rounds a second.
    if (paused_) SDL_Delay(50);
  }
  return 0;
}

// The result is the process exit code: 1 when start-up or a scene fails, 2 when the world asked
// for cannot be opened, otherwise the script's code or 0.
int App::Run() {
  std::string error;
  if (!Init(error) || !SwitchScene("Main", error)) {
    std::cerr << "brumora: " << error << "\n";
    return 1;
  }
  if (options_.world || options_.newWorld) {
    const OpenWorldHook& open = OpenWorldHookRef();
    std::string scene;
    const std::string problem = open ? open(options_, scene) : kNotAvailable;
    if (!problem.empty()) {
      std::cerr << "brumora: opening a world from the command line: " << problem << "\n";
      return 2;
    }
    // An empty scene name from the hook means staying in "Main".
    if (!scene.empty() && !SwitchScene(scene, error)) {
      std::cerr << "brumora: " << error << "\n";
      return 1;
    }
  }
  int code = 0;
  if (!options_.script.empty()) code = RunScript();
  // With a window, a script that succeeds without quitting hands the game over to the player.
  if (!options_.headless && code == 0 && !quit_) code = RunWindowed();
  // Quit hooks need a live scene, so they run before it is destroyed; the services outlast both,
  // until the destructor.
  if (!quit_) Quit();
  scene_.reset();
  return code;
}

int RunApp(int argc, char** argv) {
  std::string error;
  auto options = ParseAppOptions(std::vector<std::string>(argv + 1, argv + argc), error);
  if (!options) {
    std::cerr << "brumora: " << error << "\n" << AppUsage();
    return 2;
  }
  // Help is answered before an App exists, so no data directory or window is created for it.
  if (options->help) {
    std::cout << AppUsage();
    return 0;
  }
  App app(std::move(*options));
  return app.Run();
}

}  // namespace engine
