// Loading and saving a world of 100,000 blocks in a game scene: reading the
// file, rebuilding every block entity from its template, and writing the
// world back (built in memory first, then one atomic write). World 1 is the
// same with a row of 500 torches on the ground, each made through its
// placement entity.

#include <benchmark/benchmark.h>
#include <stdlib.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <memory>

#include "GameModules.h"
#include "world/LoadWorld.h"
#include "world/SaveWorld.h"
#include "world/WorldFormat.h"
#include "platform/app/FrameRunner.h"
#include "platform/app/EngineModules.h"
#include "platform/core/Log.h"
#include "platform/core/Resources.h"
#include "platform/core/Scene.h"
#include "platform/core/SceneFile.h"
#include "platform/storage/FileStore.h"
#include "platform/storage/PreferenceStore.h"

namespace {

// At 500 blocks to a row this makes 200 rows, 20 for each of the ten names in Setup().
constexpr int kBlocks = 100000;
constexpr int kTorches = 500;

// The entity names matter: tr_blocks refers to "Blocks", and the benchmarks look up "World" and
// "Blocks" by name.
const char kScene[] = R"({"name": "Bench", "entities": [
  {"name": "GameDatabase", "components": [{"type": "GameDatabase"}]},
  {"name": "Blocks"},
  {"name": "World", "components": [
    {"type": "LoadWorld", "tr_blocks": "Blocks"},
    {"type": "SaveWorld", "tr_blocks": "Blocks"}]}
]})";

// The preference store is built on *files, so files is declared first and therefore destroyed
// after prefs.
struct Setup {
  std::string dir;
  std::unique_ptr<engine::FileStore> files;
  std::unique_ptr<engine::PreferenceStore> prefs;

  Setup() {
    engine::RegisterEngineModules();
    RegisterGameModules();
    engine::Log::SetEchoToStderr(false);
    // mkdtemp overwrites the six X characters in place, so it needs a writable string of our own
    // and not a literal.
    std::string pattern =
        (std::filesystem::temp_directory_path() / "brumora-bench-XXXXXX").string();
    dir = ::mkdtemp(pattern.data());
    engine::Resources::SetRoot(std::string(BRUMORA_TEST_ASSETS) + "/resources");
    files = std::make_unique<engine::FileStore>(dir);
    engine::FileStore::SetCurrent(files.get());
    prefs = std::make_unique<engine::PreferenceStore>(*files);
    engine::PreferenceStore::SetCurrent(prefs.get());

    // A big island: ground, stone and ore rows, walls behind.
    New_WorldJSON w = *ReadWorld(*files->ReadText(std::string(BRUMORA_TEST_ASSETS) +
                                                  "/resources/Worlds/skyblock.txt"))
                           .record;
    // Only the blocks are replaced; the rest of the sample world is kept, so the files have the
    // other data of a real one.
    w.blocks->clear();
    const char* names[] = {"Grass",    "Dirt",  "Dirt",     "Stone",       "Stone",
                           "Coal Ore", "Stone", "Iron Ore", "Cobblestone", "StoneWall"};
    // Traced: i = 40000 is column 0, row 80, so names[4], "Stone", at x -125, y -40. The last
    // block is column 499, row 199, a "StoneWall" at x 124.5, y -99.5 with 0.5 as its last value.
    // The min() keeps the index within the names if kBlocks grows.
    for (int i = 0; i < kBlocks; ++i) {
      const int column = i % 500, row = i / 500;
      const char* name = names[std::min(row / 20, 9)];
      w.blocks->push_back(
          {name, column * 0.5f - 125, -row * 0.5f, std::string(name) == "StoneWall" ? 0.5f : 0.0f});
    }
    files->WriteAtomic("_WorldData_0.dat", WriteWorld(w));
    // Added after world 0 is written, so the two files differ only by these torches. They stand at
    // y 0.5, one block above the top row, one to each column.
    for (int i = 0; i < kTorches; ++i) w.blocks->push_back({"Torch", i * 0.5f - 125, 0.5f, 0});
    files->WriteAtomic("_WorldData_1.dat", WriteWorld(w));
  }
  // Runs at normal exit, as the setup is a static; the std::abort() calls below skip it and leave
  // the folder behind.
  ~Setup() { std::filesystem::remove_all(dir); }
};

Setup& TheSetup() {
  static Setup setup;
  return setup;
}

// The caller owns the scene, while the active scene is only a raw pointer to it, so callers clear
// that pointer once they drop the scene. Both run TheSetup() first, which registers the modules.
std::unique_ptr<engine::Scene> MakeScene() {
  std::string error;
  auto scene = engine::LoadSceneFromText(kScene, "bench", error);
  if (!scene) {
    std::fprintf(stderr, "bench scene: %s\n", error.c_str());
    std::abort();
  }
  engine::Scene::SetActive(scene.get());
  return scene;
}

void BM_LoadWorld(benchmark::State& state) {
  // Called before the loop so that writing the world files is not timed.
  TheSetup();
  const int world = int(state.range(0));
  TheSetup().prefs->SetInt("world_index", world);
  // 100,000 for world 0 and 100,500 for world 1.
  const size_t expected = size_t(kBlocks + (world == 1 ? kTorches : 0));
  for (auto _ : state) {
    state.PauseTiming();
    auto scene = MakeScene();
    auto* loader = scene->Find("World")->GetComponent<LoadWorld>();
    state.ResumeTiming();
    loader->LoadExistingWorld();
    state.PauseTiming();
    engine::FrameRunner().End(scene.get());  // placement entities that became their blocks go
    // Guards against timing a load that failed early; the recent log tells why.
    if (scene->Find("Blocks")->childCount() < expected) {
      std::fprintf(stderr, "%zu blocks loaded\n%s\n", scene->Find("Blocks")->childCount(),
                   engine::Log::Recent().substr(0, 2000).c_str());
      std::abort();
    }
    scene.reset();
    engine::Scene::SetActive(nullptr);
    // The clock must run again before the pass ends, with the teardown above left out.
    state.ResumeTiming();
  }
}
BENCHMARK(BM_LoadWorld)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->Iterations(3);

void BM_SaveWorld(benchmark::State& state) {
  // Set again because BM_LoadWorld ends on world 1.
  TheSetup().prefs->SetInt("world_index", 0);
  auto scene = MakeScene();
  scene->Find("World")->GetComponent<LoadWorld>()->LoadExistingWorld();
  auto* saver = scene->Find("World")->GetComponent<SaveWorld>();
  for (auto _ : state) {
    if (!saver->Save()) std::abort();
  }
  scene.reset();
  engine::Scene::SetActive(nullptr);
}
BENCHMARK(BM_SaveWorld)->Unit(benchmark::kMillisecond)->Iterations(5);

}  // namespace

BENCHMARK_MAIN();
