// The game's assets from a cold cache: the menu and the game scene built from
// their files (templates, catalogue, sprites, sounds), then their first frame
// drawn offscreen, which reads every picture and the font.
#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include "platform/core/Log.h"
#include "platform/core/Resources.h"
#include "platform/core/Scene.h"
#include "platform/core/SceneFile.h"
#include "platform/render/OffscreenRenderDevice.h"
#include "platform/render/Screen.h"
#include "platform/render/WorldRenderer.h"
#include "platform/ui/CanvasRenderer.h"

using namespace engine;

namespace {

void ColdScene(benchmark::State& state, const char* name) {
  Screen::SetSize(1280, 720);
  for (auto _ : state) {
    Resources::ClearCache();
    std::string error;
    auto device = std::make_unique<OffscreenRenderDevice>(1280, 720, error);
    std::unique_ptr<Scene> scene = LoadScene(name, error);
    if (!scene || !device->ok()) {
      state.SkipWithError(error.c_str());
      return;
    }
    Scene::SetActive(scene.get());
    device->BeginFrame(Color{0, 0, 0, 1});
    WorldRenderer::Render(*scene, *device);
    CanvasRenderer::Render(*scene, *device);
    CanvasRenderer::ReleaseDeviceResources();
    scene.reset();
    Scene::SetActive(nullptr);
  }
}

void BM_ColdMenuScene(benchmark::State& state) {
  ColdScene(state, "Main");
}
void BM_ColdGameScene(benchmark::State& state) {
  ColdScene(state, "Brumora");
}
BENCHMARK(BM_ColdMenuScene)->Unit(benchmark::kMillisecond)->MinTime(2);
BENCHMARK(BM_ColdGameScene)->Unit(benchmark::kMillisecond)->MinTime(2);

}  // namespace

int main(int argc, char** argv) {
  Log::SetEchoToStderr(false);
  Resources::SetRoot(std::string(BRUMORA_TEST_ASSETS) + "/resources");
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
