// Time to draw one frame of a big world against a small one through the same
// 1280 x 720 view, with the offscreen renderer: culling keeps them alike.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <map>
#include <memory>
#include <string>

#include "platform/app/EngineModules.h"
#include "platform/core/Resources.h"
#include "platform/core/Scene.h"
#include "platform/render/Camera.h"
#include "platform/render/Light2D.h"
#include "platform/render/OffscreenRenderDevice.h"
#include "platform/render/QualitySettings.h"
#include "platform/render/Sprite.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/render/WorldRenderer.h"

using namespace engine;

namespace {

// A block world `columns` x `rows` of 0.5 unit blocks, its top row at y 0, and
// a camera of size 5 looking at the middle of its top.
std::unique_ptr<Scene> MakeWorld(int columns, int rows) {
  auto scene = std::make_unique<Scene>("Bench");
  Scene::SetActive(scene.get());
  const Sprite* stone = Resources::Load<Sprite>("Sprites/Blocks/stone");
  const Sprite* grass = Resources::Load<Sprite>("Sprites/Blocks/grass");
  Entity* blocks = scene->CreateEntity("Blocks");
  for (int x = 0; x < columns; ++x)
    for (int y = 0; y < rows; ++y) {
      Entity* e = scene->CreateEntity("Block", blocks);
      e->SetPosition({(x - columns / 2) * 0.5f, -y * 0.5f, 0});
      e->AddComponent<SpriteRenderer>()->SetSprite(y == 0 ? grass : stone);
    }
  Entity* cam = scene->CreateEntity("Main Camera");
  cam->SetTag("MainCamera");
  cam->SetPosition({0, -4, -10});
  cam->AddComponent<Camera>()->orthographicSize = 5;
  return scene;
}

void DrawFrame(benchmark::State& state, int columns, int rows) {
  std::string error;
  OffscreenRenderDevice device(1280, 720, error);
  if (!device.ok()) {
    state.SkipWithError(error.c_str());
    return;
  }
  auto scene = MakeWorld(columns, rows);
  for (auto _ : state) {
    device.BeginFrame(Color{0, 0, 0, 1});
    WorldRenderer::Render(*scene, device);
    device.Present();
  }
  state.counters["blocks"] = double(columns) * rows;
  state.counters["drawn"] = WorldRenderer::lastDrawn;
  Scene::SetActive(nullptr);
}

void BM_Frame1000Blocks(benchmark::State& state) {
  DrawFrame(state, 40, 25);
}
void BM_Frame100000Blocks(benchmark::State& state) {
  DrawFrame(state, 400, 250);
}
// The same 1000 blocks at night with 12 torches in view, at each graphics
// quality level (0 Low: no torch light, 1 Medium: a sprite lit at its
// centre, 2 High: a sprite near a torch lit quarter by quarter).
void BM_FrameNightTorches(benchmark::State& state) {
  std::string error;
  OffscreenRenderDevice device(1280, 720, error);
  if (!device.ok()) {
    state.SkipWithError(error.c_str());
    return;
  }
  auto scene = MakeWorld(40, 25);
  auto* sky = scene->CreateEntity("Directional Light")->AddComponent<Light2D>();
  sky->global = true;
  sky->intensity = 0.2f;
  for (int i = 0; i < 12; ++i) {
    Entity* torch = scene->CreateEntity("Torch light");
    torch->SetPosition({-7.5f + 1.5f * float(i % 6), -1.5f - 3.0f * float(i / 6), 0});
    torch->AddComponent<Light2D>()->radius = 3;
  }
  QualitySettings::SetQualityLevel(int(state.range(0)));
  for (auto _ : state) {
    device.BeginFrame(Color{0, 0, 0, 1});
    WorldRenderer::Render(*scene, device);
    device.Present();
  }
  state.counters["quads"] = double(device.stats().quads);
  QualitySettings::SetQualityLevel(QualitySettings::kHigh);
  Scene::SetActive(nullptr);
}

BENCHMARK(BM_Frame1000Blocks)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Frame100000Blocks)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_FrameNightTorches)->Arg(0)->Arg(1)->Arg(2)->Unit(benchmark::kMillisecond);

// Prints the ratio of the two frame times after the usual table.
class RatioReporter : public benchmark::ConsoleReporter {
 public:
  void ReportRuns(const std::vector<Run>& runs) override {
    for (const Run& r : runs) times_[r.benchmark_name()] = r.GetAdjustedRealTime();
    ConsoleReporter::ReportRuns(runs);
  }
  void Finalize() override {
    ConsoleReporter::Finalize();
    auto small = times_.find("BM_Frame1000Blocks"), big = times_.find("BM_Frame100000Blocks");
    if (small != times_.end() && big != times_.end() && small->second > 0)
      std::printf("frame time 100,000 blocks / 1,000 blocks: %.2f (target <= 1.5)\n",
                  big->second / small->second);
  }

 private:
  std::map<std::string, double> times_;
};

}  // namespace

int main(int argc, char** argv) {
  RegisterEngineModules();
  Resources::SetRoot(std::string(BRUMORA_TEST_ASSETS) + "/resources");
  benchmark::Initialize(&argc, argv);
  RatioReporter reporter;
  benchmark::RunSpecifiedBenchmarks(&reporter);
  benchmark::Shutdown();
  return 0;
}
