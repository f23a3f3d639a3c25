// Mobs in a big world: a game frame with 50 pigs and zombies among 100,000
// blocks against the same frame with none, and the worst frame of a spawn in
// that world, searched a few hundred probes a frame against all in one frame.

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdio>
#include <ctime>
#include <limits>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "data/Block.h"
#include "data/Catalogue.h"
#include "data/Mob.h"
#include "inventory/DroppedItemsManager.h"
#include "mobs/MobManager.h"
#include "mobs/MobSpawner.h"
#include "platform/app/FrameRunner.h"
#include "platform/core/EntityTemplate.h"
#include "platform/core/Log.h"
#include "platform/core/Random.h"
#include "platform/core/Resources.h"
#include "platform/core/Scene.h"
#include "platform/core/Time.h"
#include "platform/input/Input.h"
#include "platform/physics/Rigidbody2D.h"
#include "platform/render/Camera.h"
#include "platform/render/OffscreenRenderDevice.h"
#include "platform/render/WorldRenderer.h"
#include "simulation/DayCycle.h"

namespace {

constexpr int kColumns = 500, kRows = 200;  // 100,000 blocks, grass on top

// The game's templates under the containers of the game scene: a night world
// of 500 x 200 blocks with grass on top, the player on it, and a spawner that
// spawns only when told to (its timers are off, so frames stay alike).
struct World {
  std::unique_ptr<engine::Scene> scene;
  engine::Entity* blocks = nullptr;
  engine::Entity* mobs = nullptr;
  MobSpawner* spawner = nullptr;
  engine::FrameRunner frames;

  World() {
    engine::Log::SetEchoToStderr(false);
    engine::Resources::SetRoot(std::string(BRUMORA_TEST_ASSETS) + "/resources");
    engine::Time::Reset();
    engine::Input::Reset();
    engine::Random::Seed(7);
    scene = std::make_unique<engine::Scene>("Brumora");
    engine::Scene::SetActive(scene.get());
    blocks = scene->CreateEntity("Blocks");
    mobs = scene->CreateEntity("Mobs");
    scene->CreateEntity("Directional Light")->AddComponent<DayCycle>()->Day = false;
    scene->CreateEntity("DroppedItems")->AddComponent<DroppedItemsManager>()->dropPrefab =
        engine::Resources::Load<engine::EntityTemplate>("Prefabs/DroppedItem");
    const auto* grass = dynamic_cast<const Block*>(Catalogue::Main()->FindItem("Grass"));
    const auto* dirt = dynamic_cast<const Block*>(Catalogue::Main()->FindItem("Dirt"));
    for (int i = 0; i < kColumns * kRows; ++i) {
      const int column = i % kColumns, row = i / kColumns;
      const Block* b = row == 0 ? grass : dirt;
      const float x = float(column - kColumns / 2) * 0.5f, y = -float(row) * 0.5f - 0.25f;
      engine::Instantiate(*b->blockPrefab, {x, y, 0}, {}, blocks, scene.get())->SetName(b->name);
    }
    const auto* player = engine::Resources::Load<engine::EntityTemplate>("Prefabs/Player");
    engine::Instantiate(*player, {0, 0.45f, 0}, {}, nullptr, scene.get());
    engine::Entity* camera = scene->CreateEntity("Main Camera");
    camera->SetTag("MainCamera");
    camera->SetPosition({0, 1, -10});
    camera->AddComponent<engine::Camera>()->orthographicSize = 5;
    spawner = scene->CreateEntity("MobSpawner")->AddComponent<MobSpawner>();
    spawner->NoSpawnLayer = (1 << 4) | (1 << 9) | (1 << 10) | (1 << 11) | (1 << 13);
    spawner->softBlockLayer = 1 << 10;
    spawner->tr_mobs = mobs;
    spawner->tr_blocks = blocks;
    spawner->mob_pig = Catalogue::Main()->FindMob("Pig");
    spawner->mob_zombie = Catalogue::Main()->FindMob("Zombie");
    Frame();
    spawner->CancelInvoke("SpawnPig");
    spawner->CancelInvoke("SpawnZombie");
  }
  ~World() {
    scene.reset();
    engine::Scene::SetActive(nullptr);
  }

  // Half pigs, half zombies, along the top near the player, so zombies chase.
  void AddMobs(int count) {
    for (int i = 0; i < count; ++i) {
      const bool pig = i % 2 == 0;
      const float x = float(i - count / 2) * 0.75f + 0.25f;
      MobManager::Create(pig ? *spawner->mob_pig : *spawner->mob_zombie,
                         {x, pig ? 0.25f : 0.75f, 0}, mobs, pig ? 10 : 20);
    }
  }
  void Frame() { frames.Frame(scene.get(), 1.0f / 60.0f); }
};

// range(0) mobs; range(1) 1: the frame is drawn too, as the game draws it
// (1280 x 720, software renderer), 0: only its update.
void BM_FrameAmongBlocks(benchmark::State& state) {
  World world;
  world.AddMobs(int(state.range(0)));
  const bool drawn = state.range(1) == 1;
  std::string error;
  engine::OffscreenRenderDevice device(1280, 720, error);
  for (int i = 0; i < 120; ++i) world.Frame();  // settled, the first probes made
  for (auto _ : state) {
    world.Frame();
    if (drawn) {
      device.BeginFrame({0, 0, 0, 1});
      engine::WorldRenderer::Render(*world.scene, device);
      device.Present();
    }
  }
  int awake = 0;
  for (const auto& child : world.mobs->children())
    if (auto* body = child->GetComponent<engine::Rigidbody2D>()) awake += !body->IsSleeping();
  state.counters["awake"] = awake;
  state.counters["mobs"] = double(state.range(0));
}
BENCHMARK(BM_FrameAmongBlocks)
    ->ArgsProduct({{0, 50}, {0, 1}})
    ->ArgNames({"mobs", "drawn"})
    ->Unit(benchmark::kMicrosecond);

// Processor time of this thread: the slowest of a few hundred frames on a
// shared machine would otherwise measure whoever else ran then.
double ThreadSeconds() {
  timespec t{};
  clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
  return double(t.tv_sec) + double(t.tv_nsec) * 1e-9;
}

// The slowest frame from the spawn timer to the last spawn, as manual time.
// probesPerFrame 0: the whole search in the frame the timer rings in.
void BM_WorstSpawnFrame(benchmark::State& state) {
  const bool zombies = state.range(0) == 1;
  const int budget = int(state.range(1));
  World world;
  world.spawner->probesPerFrame = budget > 0 ? budget : std::numeric_limits<int>::max();
  for (int i = 0; i < 30; ++i) world.Frame();
  int frames = 0;
  for (auto _ : state) {
    double worst = 0;
    frames = 0;
    const auto one = [&](auto&& body) {
      const double t0 = ThreadSeconds();
      body();
      worst = std::max(worst, ThreadSeconds() - t0);
      ++frames;
    };
    one([&] {
      world.frames.Update(world.scene.get(), 1.0f / 60.0f);
      if (zombies)
        world.spawner->SpawnZombie();
      else
        world.spawner->SpawnPig();
      world.frames.End(world.scene.get());
    });
    while (world.spawner->searching()) one([&] { world.Frame(); });
    state.SetIterationTime(worst);
    state.PauseTiming();
    for (const auto& child : world.mobs->children()) world.scene->Destroy(child.get());
    world.Frame();
    state.ResumeTiming();
  }
  state.counters["frames"] = frames;
  state.counters["probes_per_frame"] = budget;
}
BENCHMARK(BM_WorstSpawnFrame)
    ->ArgsProduct({{0, 1}, {0, 400}})
    ->ArgNames({"zombies", "budget"})
    ->UseManualTime()
    ->Iterations(3)
    ->Unit(benchmark::kMillisecond);

// Prints the frame ratios after the usual table. The machine may be busy:
// run with --benchmark_repetitions=5 and the medians are compared.
class RatioReporter : public benchmark::ConsoleReporter {
 public:
  void ReportRuns(const std::vector<Run>& runs) override {
    // With repetitions, the median of each.
    for (const Run& r : runs) {
      if (r.run_type == Run::RT_Aggregate && r.aggregate_name != "median") continue;
      const std::string name = r.run_name.str();
      times_[name.substr(0, name.find("/repeats:"))] = r.GetAdjustedRealTime();
    }
    ConsoleReporter::ReportRuns(runs);
  }
  void Finalize() override {
    ConsoleReporter::Finalize();
    for (const char* drawn : {"0", "1"}) {
      auto none = times_.find(std::string("BM_FrameAmongBlocks/mobs:0/drawn:") + drawn);
      auto fifty = times_.find(std::string("BM_FrameAmongBlocks/mobs:50/drawn:") + drawn);
      if (none != times_.end() && fifty != times_.end() && none->second > 0)
        std::printf("%s: frame with 50 mobs / frame with none: %.2f\n",
                    drawn[0] == '1' ? "updated and drawn" : "updated only",
                    fifty->second / none->second);
    }
  }

 private:
  std::map<std::string, double> times_;
};

}  // namespace

int main(int argc, char** argv) {
  benchmark::Initialize(&argc, argv);
  RatioReporter reporter;
  benchmark::RunSpecifiedBenchmarks(&reporter);
  benchmark::Shutdown();
  return 0;
}
