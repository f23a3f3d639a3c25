// Liquids in a big world: a game frame with 2,000 settled cells (and 5,000
// plants) among 100,000 blocks against the same frame without them, the
// frames of a lake of 2,000 cells filling from one source (the worst one), and
// the tick of one cell.

#include <benchmark/benchmark.h>

#include <stdlib.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "GameModules.h"
#include "data/Block.h"
#include "data/Catalogue.h"
#include "data/PlayerManager.h"
#include "platform/app/EngineModules.h"
#include "platform/app/FrameRunner.h"
#include "platform/core/EntityTemplate.h"
#include "platform/core/Log.h"
#include "platform/core/Random.h"
#include "platform/core/Resources.h"
#include "platform/core/Scene.h"
#include "platform/core/SceneFile.h"
#include "platform/core/Time.h"
#include "platform/physics/BoxCollider2D.h"
#include "platform/physics/Rigidbody2D.h"
#include "platform/render/OffscreenRenderDevice.h"
#include "platform/render/Screen.h"
#include "platform/render/WorldRenderer.h"
#include "platform/storage/FileStore.h"
#include "platform/storage/PreferenceStore.h"
#include "platform/ui/CanvasRenderer.h"
#include "player/HealthManager.h"
#include "simulation/LavaManager.h"
#include "simulation/LiquidCurrent.h"
#include "simulation/LiquidManager.h"
#include "simulation/WaterManager.h"
#include "world/New_WorldJSON.h"
#include "world/WorldFormat.h"

namespace {

constexpr float kFrame = 1.0f / 60;

struct World {
  std::unique_ptr<engine::Scene> scene;
  engine::FrameRunner frames;
  engine::Entity* blocks = nullptr;
  engine::Entity* liquids = nullptr;
  engine::Entity* player = nullptr;
  const engine::EntityTemplate* stone = nullptr;

  static void Register() {
    static const bool registered = [] {
      engine::RegisterEngineModules();
      RegisterGameModules();
      engine::Log::SetEchoToStderr(false);
      engine::Resources::SetRoot(std::string(BRUMORA_TEST_ASSETS) + "/resources");
      return true;
    }();
    (void)registered;
  }

  World() {
    Register();
    engine::Time::Reset();
    engine::Random::Seed(3);
    scene = std::make_unique<engine::Scene>("Brumora");
    engine::Scene::SetActive(scene.get());
    stone = dynamic_cast<const ::Block*>(Catalogue::Main()->FindItem("Stone"))->blockPrefab;
    blocks = scene->CreateEntity("Blocks");
    liquids = scene->CreateEntity("Liquids");
    auto* current = liquids->AddComponent<LiquidCurrent>();
    current->liquid = 1 << 4;
    current->ground = (1 << 9) | (1 << 10);
    player = scene->CreateEntity("Player");
    player->SetLayer(11);
    player->SetPosition({0.25f, 100, 0});
    player->AddComponent<engine::Rigidbody2D>()->SetFixedRotation(true);
    player->AddComponent<engine::BoxCollider2D>()->SetSize({0.4f, 0.9f});
    player->AddComponent<PlayerManager>();
    player->AddComponent<HealthManager>();
  }
  ~World() {
    scene.reset();
    engine::Scene::SetActive(nullptr);
  }

  void PlaceStone(float x, float y) {
    engine::Instantiate(*stone, {x, y, 0}, stone->rotation(), blocks, scene.get())
        ->SetName("Stone");
  }
  LiquidManager* Source(const char* kind, float x, float y) {
    const auto* tmpl =
        engine::Resources::Load<engine::EntityTemplate>(std::string("Liquids/") + kind);
    engine::Entity* e =
        engine::Instantiate(*tmpl, {x, y, 0}, tmpl->rotation(), liquids, scene.get());
    e->SetName(kind);
    auto* cell = e->GetComponent<LiquidManager>();
    cell->isSource = true;
    return cell;
  }
  void Frame() { frames.Frame(scene.get(), kFrame); }
  void Run(float seconds) {
    for (float t = 0; t < seconds; t += kFrame) Frame();
  }
  // 100,000 stone blocks, 1,000 units across from x0 and 50 blocks deep,
  // their top at y -0.25; the player stands on them.
  void Level(float x0 = -500) {
    for (int i = 0; i < 2000; ++i)
      for (int j = 0; j < 50; ++j) PlaceStone(x0 + 0.5f * float(i), -0.5f - 0.5f * float(j));
    player->SetPosition({x0 + 500.25f, 0.25f, 0});
  }
};

// The game scene on a world of the starting island beside a slab of 100,000
// blocks (1,000 units across, 50 deep, its top level with the island's).
// What lives on it: nothing (stone only); 133 water sources 7.5 units apart on
// the slab, whose flows settle into 1,995 cells; or those and 5,000 plants as
// well, the slab's top row of 2,000 grass and 3,000 leaves in the rows below,
// kept by wood beside them. A frame is the game's own: its logic (input,
// physics, Start, Update, timers, LateUpdate, end of frame) and the world and
// interface drawn offscreen at 1280 x 720.
enum class Living { kNothing, kLiquids, kLiquidsAndPlants };

struct GameFrame {
  std::string dir;
  std::unique_ptr<engine::FileStore> files;
  std::unique_ptr<engine::PreferenceStore> prefs;
  std::unique_ptr<engine::OffscreenRenderDevice> device;
  std::unique_ptr<engine::Scene> scene;
  engine::FrameRunner frames;

  explicit GameFrame(Living living) {
    World::Register();
    engine::Time::Reset();
    engine::Random::Seed(3);
    engine::Screen::SetSize(1280, 720);
    std::string pattern =
        (std::filesystem::temp_directory_path() / "brumora-liquids-bench-XXXXXX").string();
    dir = ::mkdtemp(pattern.data());
    files = std::make_unique<engine::FileStore>(dir);
    engine::FileStore::SetCurrent(files.get());
    prefs = std::make_unique<engine::PreferenceStore>(*files);
    engine::PreferenceStore::SetCurrent(prefs.get());
    prefs->SetInt("world_index", 0);
    New_WorldJSON w = *ReadWorld(*files->ReadText(std::string(BRUMORA_TEST_ASSETS) +
                                                  "/resources/Worlds/skyblock.txt"))
                           .record;
    const bool plants = living == Living::kLiquidsAndPlants;
    for (int i = 0; i < 2000; ++i)
      for (int j = 0; j < 50; ++j) {
        const char* name = "Stone";
        if (plants && j == 0) name = "Grass";
        // 3,000 leaves in rows 1 and 2 of the first 1,500 columns, wood in row 3 under every other.
        if (plants && i < 1500 && (j == 1 || j == 2)) name = "Leaves";
        if (plants && i < 1500 && j == 3 && i % 2 == 0) name = "Wood";
        w.blocks->push_back({name, 3.5f + 0.5f * float(i), -0.5f * float(j), 0});
      }
    if (living != Living::kNothing)
      for (int k = 0; k < 133; ++k)
        w.liquids->push_back({"Water", 8 + 7.5f * float(k), 0.5f, 0, true, 0, 0, false, 0, 0});
    files->WriteAtomic("_WorldData_0.dat", WriteWorld(w));
    std::string error;
    device = std::make_unique<engine::OffscreenRenderDevice>(1280, 720, error);
    scene = engine::LoadScene("Brumora", error);
    if (!scene || !device->ok()) {
      std::fprintf(stderr, "game scene: %s\n", error.c_str());
      std::abort();
    }
    engine::Scene::SetActive(scene.get());
  }
  ~GameFrame() {
    scene.reset();
    engine::CanvasRenderer::ReleaseDeviceResources();
    engine::Scene::SetActive(nullptr);
    engine::PreferenceStore::SetCurrent(nullptr);
    engine::FileStore::SetCurrent(nullptr);
    std::filesystem::remove_all(dir);
  }
  // One frame, drawn or not; returns the microseconds of its logic.
  double Frame(bool drawn = true) {
    const auto t0 = std::chrono::steady_clock::now();
    frames.Frame(scene.get(), kFrame);
    const auto t1 = std::chrono::steady_clock::now();
    if (drawn) {
      device->BeginFrame(engine::Color{0, 0, 0, 1});
      engine::WorldRenderer::Render(*scene, *device);
      engine::CanvasRenderer::Render(*scene, *device);
      device->Present();
    }
    return std::chrono::duration<double, std::micro>(t1 - t0).count();
  }
  size_t Count(const char* container) const { return scene->Find(container)->childCount(); }
};

void GameFrameAmongBlocks(benchmark::State& state, Living living) {
  GameFrame game(living);
  // Loaded, the flows settled and every plant's timer past its first run.
  for (float t = 0; t < 140; t += kFrame) game.Frame(false);
  double logic = 0;
  for (auto _ : state) logic += game.Frame();
  state.counters["logic_us"] = logic / double(state.iterations());
  state.counters["liquid_cells"] = double(game.Count("Liquids"));
  state.counters["blocks"] = double(game.Count("Blocks"));
}

void BM_GameFrame(benchmark::State& state) {
  GameFrameAmongBlocks(state, Living::kNothing);
}
void BM_GameFrameWith2000SettledLiquidCells(benchmark::State& state) {
  GameFrameAmongBlocks(state, Living::kLiquids);
}
void BM_GameFrameWith2000SettledLiquidCellsAnd5000Plants(benchmark::State& state) {
  GameFrameAmongBlocks(state, Living::kLiquidsAndPlants);
}
BENCHMARK(BM_GameFrame)->Unit(benchmark::kMicrosecond)->MinTime(3);
BENCHMARK(BM_GameFrameWith2000SettledLiquidCells)->Unit(benchmark::kMicrosecond)->MinTime(3);
BENCHMARK(BM_GameFrameWith2000SettledLiquidCellsAnd5000Plants)
    ->Unit(benchmark::kMicrosecond)
    ->MinTime(3);

// A staircase down from y 42: the source's flow runs seven cells to each
// side, falls a step, and spreads seven cells on again, 124 steps down on
// both sides: 2,000 cells from one source. Every frame of the filling is
// timed; the figure is the whole fill, with the worst frame beside it.
void BM_LakeOf2000CellsFillingFromOneSource(benchmark::State& state) {
  for (auto _ : state) {
    World world;
    world.Level(600);  // out of the staircase's way
    constexpr int kSteps = 124;
    const float top = 42;
    for (float x = -3; x <= 3; x += 0.5f) world.PlaceStone(x, top);
    for (int side : {-1, 1}) {
      for (int step = 1; step <= kSteps; ++step) {
        const float y = top - 0.5f * float(step);
        const float from = 3 + 3.5f * float(step - 1) + 0.5f;
        for (int i = 0; i < 7; ++i) world.PlaceStone(float(side) * (from + 0.5f * float(i)), y);
      }
    }
    world.Frame();  // the blocks' first frame
    world.Source("Water", 0, top + 0.5f);
    double worst = 0, total = 0;
    int frames = 0;
    size_t cells = 0;
    for (int quiet = 0; quiet < 120; ++frames) {
      const auto t0 = std::chrono::steady_clock::now();
      world.Frame();
      const double us =
          std::chrono::duration<double, std::micro>(std::chrono::steady_clock::now() - t0).count();
      worst = std::max(worst, us);
      total += us;
      const size_t now = world.liquids->childCount();
      quiet = now == cells ? quiet + 1 : 0;  // two seconds without a new cell: filled
      cells = now;
    }
    state.counters["cells"] = double(cells);
    state.counters["frames"] = frames;
    state.counters["worst_frame_us"] = worst;
    state.counters["mean_frame_us"] = total / frames;
    state.SetIterationTime(total / 1e6);
  }
}
BENCHMARK(BM_LakeOf2000CellsFillingFromOneSource)
    ->Unit(benchmark::kMillisecond)
    ->UseManualTime()
    ->Iterations(1);

// One cell's tick, called as its timer calls it. Settled water: the common
// case. Lava held back by the player in the water it would turn to stone: the
// costliest tick, every query of the rules, each time.
void BM_TickOfASettledWaterCell(benchmark::State& state) {
  World world;
  world.Level();
  world.Source("Water", 0, 0);
  world.Run(4);
  WaterManager* cell = nullptr;
  for (const auto& child : world.liquids->children())
    if (child->position().x == 1.5f) cell = child->GetComponent<WaterManager>();
  if (!cell || !cell->settled()) state.SkipWithError("the flow has not settled");
  for (auto _ : state) cell->WaterTick();
}
BENCHMARK(BM_TickOfASettledWaterCell)->Unit(benchmark::kMicrosecond);

void BM_TickOfALavaCellHeldBackByThePlayer(benchmark::State& state) {
  World world;
  world.Level();
  for (float y : {0.0f, 0.5f}) world.PlaceStone(1, y);
  auto* lava = static_cast<LavaManager*>(world.Source("Lava", 0, 0));
  world.Source("Water", 0.5f, 0);
  world.player->SetPosition({0.5f, 0.25f, 0});
  world.PlaceStone(-0.5f, 0);
  world.Frame();
  for (auto _ : state) lava->LavaTick();
  if (lava->settled()) state.SkipWithError("the lava settled: nothing held it back");
}
BENCHMARK(BM_TickOfALavaCellHeldBackByThePlayer)->Unit(benchmark::kMicrosecond);

// Prints the ratios of the two game frames after the usual table.
class RatioReporter : public benchmark::ConsoleReporter {
 public:
  void ReportRuns(const std::vector<Run>& runs) override {
    for (const Run& r : runs) {
      times_[r.benchmark_name()] = r.GetAdjustedRealTime();
      if (auto it = r.counters.find("logic_us"); it != r.counters.end())
        logic_[r.benchmark_name()] = it->second;
    }
    ConsoleReporter::ReportRuns(runs);
  }
  void Finalize() override {
    ConsoleReporter::Finalize();
    const std::string none = "BM_GameFrame/min_time:3.000";
    if (!times_.count(none) || times_[none] <= 0 || logic_[none] <= 0) return;
    for (const char* with : {"BM_GameFrameWith2000SettledLiquidCells/min_time:3.000",
                             "BM_GameFrameWith2000SettledLiquidCellsAnd5000Plants/min_time:3.000"})
      if (times_.count(with))
        std::printf(
            "%s against the bare world: %.2f (target <= 1.3); its logic: %.0f us / %.0f us "
            "(target <= 1000 us)\n",
            with, times_[with] / times_[none], logic_[with], logic_[none]);
  }

 private:
  std::map<std::string, double> times_, logic_;
};

}  // namespace

int main(int argc, char** argv) {
  benchmark::Initialize(&argc, argv);
  RatioReporter reporter;
  benchmark::RunSpecifiedBenchmarks(&reporter);
  benchmark::Shutdown();
  return 0;
}
