// Physics figures for a level of 100,000 blocks: point queries, a step with a
// few moving bodies, and breaking/placing a block, for several sizes of the
// regions whose blocks share one static body (the last size is one body for
// the whole level).
#include <benchmark/benchmark.h>

#include <malloc.h>

#include <chrono>
#include <map>
#include <memory>
#include <random>

#include "platform/core/Entity.h"
#include "platform/core/Scene.h"
#include "platform/core/Time.h"
#include "platform/physics/BoxCollider2D.h"
#include "platform/physics/Physics2D.h"
#include "platform/physics/Rigidbody2D.h"

using namespace engine;

namespace {

constexpr int kSide = 317;  // 317 x 317 = 100,489 blocks
constexpr float kBlock = 0.5f;

struct Level {
  std::unique_ptr<Scene> scene;
  Physics2D* physics = nullptr;
  std::vector<Entity*> blocks;
  double buildSeconds = 0;
  double firstStepSeconds = 0;
  double bytesPerBlock = 0;
};

// Heap in use (glibc): unlike resident memory, not fooled by reused pages.
double HeapBytes() {
  return double(mallinfo2().uordblks);
}

Level& LevelFor(float regionSize) {
  static std::map<float, std::unique_ptr<Level>> levels;
  auto found = levels.find(regionSize);
  if (found != levels.end()) {
    Scene::SetActive(found->second->scene.get());
    return *found->second;
  }
  levels.clear();  // one level in memory at a time
  static Level none;
  if (regionSize < 0) return none;
  auto& level = *(levels[regionSize] = std::make_unique<Level>());
  Time::Reset();
  level.scene = std::make_unique<Scene>("Bench");
  Scene::SetActive(level.scene.get());
  level.physics = &Physics2D::Of(*level.scene);
  level.physics->SetRegionSize(regionSize);
  Entity* container = level.scene->CreateEntity("Blocks");
  const double rss0 = HeapBytes();
  const auto t0 = std::chrono::steady_clock::now();
  for (int x = 0; x < kSide; ++x)
    for (int y = 0; y < kSide; ++y) {
      Entity* e = level.scene->CreateEntity("Stone", container);
      e->SetLayer(9);
      e->SetPosition(Vector3(x * kBlock, -y * kBlock, 0));
      e->AddComponent<BoxCollider2D>()->SetSize({kBlock, kBlock});
      level.blocks.push_back(e);
    }
  level.physics->QueryPoint({0, 0});  // puts the new colliders into the world
  const auto t1 = std::chrono::steady_clock::now();
  level.bytesPerBlock = (HeapBytes() - rss0) / double(level.blocks.size());
  // A few moving bodies: dropped items and mobs falling onto the level.
  for (int i = 0; i < 8; ++i) {
    Entity* e = level.scene->CreateEntity("Item");
    e->SetLayer(8);
    e->SetPosition(Vector3(10.0f + i * 3, 2.0f + i * 0.5f, 0));
    e->AddComponent<Rigidbody2D>()->SetFixedRotation(true);
    e->AddComponent<BoxCollider2D>()->SetSize({0.25f, 0.25f});
  }
  level.physics->Step();
  const auto t2 = std::chrono::steady_clock::now();
  level.buildSeconds = std::chrono::duration<double>(t1 - t0).count();
  level.firstStepSeconds = std::chrono::duration<double>(t2 - t1).count();
  return level;
}

// Unloading the level: every block's fixture leaves its static body.
void BM_Unload(benchmark::State& state) {
  for (auto _ : state) {
    Level& level = LevelFor(float(state.range(0)));
    const auto t0 = std::chrono::steady_clock::now();
    level.scene.reset();
    const auto t1 = std::chrono::steady_clock::now();
    state.SetIterationTime(std::chrono::duration<double>(t1 - t0).count());
    LevelFor(-1.0f);  // drops the emptied level
  }
}

// Region sides in world units; 100000 puts the whole level on one body.
void Regions(benchmark::internal::Benchmark* b) {
  for (int size : {8, 16, 32, 100000}) b->Arg(size);
}

void Report(benchmark::State& state, const Level& level) {
  state.counters["blocks"] = double(level.blocks.size());
  state.counters["static_bodies"] = double(level.physics->regionCount());
  state.counters["build_s"] = level.buildSeconds;
  state.counters["first_step_ms"] = level.firstStepSeconds * 1e3;
  state.counters["bytes_per_block"] = level.bytesPerBlock;
}

void BM_PointQuery(benchmark::State& state) {
  Level& level = LevelFor(float(state.range(0)));
  std::mt19937 rng(7);
  std::uniform_real_distribution<float> x(0, kSide * kBlock), y(-kSide * kBlock, 0);
  for (auto _ : state) {
    auto found = Physics2D::OverlapPointAll({x(rng), y(rng)}, 1 << 9);
    benchmark::DoNotOptimize(found.data());
  }
  Report(state, level);
}

// One body walks (kept awake, as the player is), the others lie asleep.
void BM_Step(benchmark::State& state) {
  Level& level = LevelFor(float(state.range(0)));
  Rigidbody2D* walker = level.scene->Find("Item")->GetComponent<Rigidbody2D>();
  float direction = 1;
  for (auto _ : state) {
    if (walker->entity()->position().x > 60) direction = -1;
    if (walker->entity()->position().x < 10) direction = 1;
    walker->SetVelocity({2 * direction, walker->velocity().y});
    level.physics->Step();
  }
  Report(state, level);
}

// Breaking a block of the top row where the bodies lie and placing it back,
// then a step: a fixture leaves its static body and a new one joins it.
void BM_BreakAndPlace(benchmark::State& state) {
  Level& level = LevelFor(float(state.range(0)));
  std::mt19937 rng(11);
  std::uniform_int_distribution<size_t> pick(8 / kBlock, 34 / kBlock);
  for (auto _ : state) {
    Entity* e = level.blocks[pick(rng) * kSide];  // column x, row 0
    const Vector2 at = e->position().xy();
    e->SetActive(false);
    benchmark::DoNotOptimize(level.physics->QueryPoint(at));
    e->SetActive(true);
    benchmark::DoNotOptimize(level.physics->QueryPoint(at));
    level.physics->Step();
  }
  Report(state, level);
}

BENCHMARK(BM_PointQuery)->Apply(Regions)->Repetitions(5)->DisplayAggregatesOnly(true);
BENCHMARK(BM_Unload)->Apply(Regions)->UseManualTime()->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Step)->Apply(Regions)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_BreakAndPlace)->Apply(Regions)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
