// A frame of the game scene with a world of 100,000 blocks, 5,000 of them
// plants (grass, and leaves kept by wood), against a frame of the same world
// with plain dirt in their cells. The frame is the game's logic (input,
// physics steps, starts, updates, timers, late updates, destruction), not
// its drawing, and the same frame drawn offscreen; the plants' timers have
// all run once before the measured frames. Reported: the mean frame, and the
// worst of the measured frames, as medians over repetitions.

#include <benchmark/benchmark.h>
#include <stdlib.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <memory>
#include <string>

#include "GameModules.h"
#include "platform/app/EngineModules.h"
#include "platform/app/FrameRunner.h"
#include "platform/core/Log.h"
#include "platform/core/Resources.h"
#include "platform/core/Scene.h"
#include "platform/core/SceneFile.h"
#include "platform/core/Time.h"
#include "platform/render/OffscreenRenderDevice.h"
#include "platform/render/Screen.h"
#include "platform/render/WorldRenderer.h"
#include "platform/storage/FileStore.h"
#include "platform/storage/PreferenceStore.h"
#include "platform/ui/CanvasRenderer.h"
#include "world/WorldFormat.h"

namespace {

constexpr int kBlocks = 100000;
constexpr int kWidth = 2500;   // cells of the surface: grass, leaves above it
constexpr int kWoodEvery = 4;  // a wood block above every fourth leaves block
constexpr float kFrame = 1.0f / 60;
constexpr float kSpreadSeconds = 140;  // longer than the longest plant period

struct Setup {
  std::string dir;
  std::unique_ptr<engine::FileStore> files;
  std::unique_ptr<engine::PreferenceStore> prefs;

  Setup() {
    engine::RegisterEngineModules();
    RegisterGameModules();
    engine::Log::SetEchoToStderr(false);
    engine::Screen::SetSize(1280, 720);
    std::string pattern =
        (std::filesystem::temp_directory_path() / "brumora-living-XXXXXX").string();
    dir = ::mkdtemp(pattern.data());
    engine::Resources::SetRoot(std::string(BRUMORA_TEST_ASSETS) + "/resources");
    files = std::make_unique<engine::FileStore>(dir);
    engine::FileStore::SetCurrent(files.get());
    prefs = std::make_unique<engine::PreferenceStore>(*files);
    engine::PreferenceStore::SetCurrent(prefs.get());
    files->WriteAtomic("_WorldData_0.dat", World(false));
    files->WriteAtomic("_WorldData_1.dat", World(true));
  }
  ~Setup() { std::filesystem::remove_all(dir); }

  // Row 0 grass (or dirt), row 1 leaves (or dirt), row 2 wood over every
  // fourth cell, dirt below to 100,000 blocks; the player stands on the leaves.
  std::string World(bool plants) const {
    New_WorldJSON w = *ReadWorld(*files->ReadText(std::string(BRUMORA_TEST_ASSETS) +
                                                  "/resources/Worlds/skyblock.txt"))
                           .record;
    w.blocks->clear();
    w.chests->clear();
    const float left = -kWidth * 0.25f;
    for (int i = 0; i < kWidth; ++i) {
      const float x = left + i * 0.5f;
      w.blocks->push_back({plants ? "Grass" : "Dirt", x, 0, 0});
      w.blocks->push_back({plants ? "Leaves" : "Dirt", x, 0.5f, 0});
      if (i % kWoodEvery == 0) w.blocks->push_back({"Wood", x, 1, 0});
    }
    for (int i = 0; int(w.blocks->size()) < kBlocks; ++i)
      w.blocks->push_back({"Dirt", left + (i % kWidth) * 0.5f, -0.5f - (i / kWidth) * 0.5f, 0});
    w.player->x_pos_player = w.player->x_pos_camera = 0.5f;
    w.player->y_pos_player = w.player->y_pos_camera = 1.5f;
    return WriteWorld(w);
  }
};

Setup& TheSetup() {
  static Setup setup;
  return setup;
}

// Arg 0: plain dirt where the plants would be; 1: 2,500 grass and 2,500 leaves.
// Drawn: each frame is also drawn offscreen as the window would show it.
void GameFrame(benchmark::State& state, bool drawn) {
  const bool plants = state.range(0) == 1;
  TheSetup().prefs->SetInt("world_index", plants ? 1 : 0);
  engine::Time::Reset();
  std::string error;
  std::unique_ptr<engine::Scene> scene = engine::LoadScene("Brumora", error);
  engine::OffscreenRenderDevice device(1280, 720, error);
  if (!scene || !device.ok()) {
    state.SkipWithError(error.c_str());
    return;
  }
  engine::Scene::SetActive(scene.get());
  engine::FrameRunner frames;
  // The load, the blocks' first frame, then every plant timer past its first run.
  for (int i = 0, n = int(kSpreadSeconds / kFrame); i < n; ++i) frames.Frame(scene.get(), kFrame);
  engine::Entity* blocks = scene->Find("Blocks");
  if (!blocks || blocks->childCount() < size_t(kBlocks)) {
    state.SkipWithError("the world did not load whole");
    return;
  }
  double worst = 0;
  for (auto _ : state) {
    const auto begin = std::chrono::steady_clock::now();
    frames.Frame(scene.get(), kFrame);
    if (drawn) {
      device.BeginFrame({0, 0, 0, 1});
      engine::WorldRenderer::Render(*scene, device);
      engine::CanvasRenderer::Render(*scene, device);
      device.Present();
    }
    const std::chrono::duration<double, std::micro> took = std::chrono::steady_clock::now() - begin;
    worst = std::max(worst, took.count());
  }
  state.counters["worst_us"] = worst;
  state.counters["blocks"] = double(blocks->childCount());
  scene.reset();
  engine::CanvasRenderer::ReleaseDeviceResources();
  engine::Scene::SetActive(nullptr);
}

void BM_FrameLogic(benchmark::State& state) {
  GameFrame(state, false);
}
void BM_FrameDrawn(benchmark::State& state) {
  GameFrame(state, true);
}
// Medians over repetitions: a shared machine's other work comes and goes.
BENCHMARK(BM_FrameLogic)
    ->Arg(0)
    ->Arg(1)
    ->Unit(benchmark::kMicrosecond)
    ->Iterations(3600)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true);
BENCHMARK(BM_FrameDrawn)
    ->Arg(0)
    ->Arg(1)
    ->Unit(benchmark::kMicrosecond)
    ->Iterations(600)
    ->Repetitions(3)
    ->ReportAggregatesOnly(true);

}  // namespace

BENCHMARK_MAIN();
