// Blocks in a big world: first frames of 100,000 new blocks, a frame while
// one of them is being broken, and a tap that places a block among them.

#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include "GameModules.h"
#include "blocks/BlockManager.h"
#include "blocks/BuildManager.h"
#include "data/Block.h"
#include "data/Catalogue.h"
#include "data/PlayerManager.h"
#include "inventory/ItemManager.h"
#include "platform/app/EngineModules.h"
#include "platform/app/FrameRunner.h"
#include "platform/core/EntityTemplate.h"
#include "platform/core/Log.h"
#include "platform/core/Resources.h"
#include "platform/core/Scene.h"
#include "platform/core/Time.h"
#include "platform/input/Input.h"

namespace {

constexpr int kBlocks = 100000;

// One benchmark's world: the active scene, a parent for the blocks, and a player whose
// BuildManager has an empty entity's ItemManager as its selected slot. Building it creates no
// blocks; Fill does that, and nothing has had a frame until Frame is called.
struct World {
  std::unique_ptr<engine::Scene> scene;
  engine::Entity* blocks = nullptr;
  engine::Entity* player = nullptr;
  BuildManager* hand = nullptr;
  const Block* dirt = nullptr;

  World() {
    engine::RegisterEngineModules();
    RegisterGameModules();
    engine::Log::SetEchoToStderr(false);
    engine::Resources::SetRoot(std::string(BRUMORA_TEST_ASSETS) + "/resources");
    scene = std::make_unique<engine::Scene>("Brumora");
    engine::Scene::SetActive(scene.get());
    dirt = dynamic_cast<const Block*>(Catalogue::Main()->FindItem("Dirt"));
    blocks = scene->CreateEntity("Blocks");
    player = scene->CreateEntity("Player");
    player->AddComponent<PlayerManager>();
    hand = player->AddComponent<BuildManager>();
    auto* slot = scene->CreateEntity("Slot")->AddComponent<ItemManager>();
    hand->selectedSlot = slot;
  }
  // The body runs before the members are destroyed, so the active pointer is cleared ahead of the
  // scene member's own destruction.
  ~World() { engine::Scene::SetActive(nullptr); }

  void Fill() {
    const engine::EntityTemplate& tmpl = *dirt->blockPrefab;
    for (int i = 0; i < kBlocks; ++i) {
      // Rows of 500 at half-unit spacing, 200 rows deep: i = 0 lands at (-125, -0.5), i = 250 at
      // (0, -0.5), i = 99,999 at (124.5, -100).
      const float x = float(i % 500) * 0.5f - 125, y = -float(i / 500) * 0.5f - 0.5f;
      engine::Instantiate(tmpl, {x, y, 0}, tmpl.rotation(), blocks, scene.get())->SetName("Dirt");
    }
  }
  void Frame() { frames.Frame(scene.get(), engine::Time::deltaTime); }
  engine::FrameRunner frames;
};

void BM_FirstFrameOfNewBlocks(benchmark::State& state) {
  for (auto _ : state) {
    state.PauseTiming();
    World world;
    world.Fill();
    state.ResumeTiming();
    world.Frame();
    state.PauseTiming();
    // Dropping the scene here, with the clock paused, keeps the teardown of 100,000 entities out
    // of the figure.
    world.scene.reset();
    state.ResumeTiming();
  }
  state.SetItemsProcessed(state.iterations() * kBlocks);
}
// The count is fixed because each iteration also builds a whole world off the clock.
BENCHMARK(BM_FirstFrameOfNewBlocks)->Unit(benchmark::kMillisecond)->Iterations(3);

void BM_FrameWhileBreakingOneBlock(benchmark::State& state) {
  World world;
  world.Fill();
  world.Frame();
  engine::Input::InjectPointerDown(1, 1);
  world.Frame();
  // Child 250 is the block Fill made with i = 250, in the top row at x = 0.
  auto* target = world.blocks->GetChild(250)->GetComponent<BlockManager>();
  world.player->SetPosition(world.blocks->GetChild(250)->position());
  target->StartBreaking();
  for (auto _ : state) {
    target->currentHardness = target->hardness;  // never finishes
    world.Frame();
  }
  engine::Input::InjectPointerUp();
}
BENCHMARK(BM_FrameWhileBreakingOneBlock)->Unit(benchmark::kMicrosecond);

void BM_TapPlacesABlock(benchmark::State& state) {
  World world;
  world.Fill();
  world.Frame();
  world.player->SetPosition({0, 0.5f, 0});
  ItemManager* slot = world.hand->selectedSlot.get();
  slot->setItem(world.dirt);
  world.Frame();
  for (auto _ : state) {
    // Refilled before each tap, so the stack can't run out however many iterations are run.
    slot->setAmount(64);
    world.hand->Tap({0.5f, 1});
    state.PauseTiming();
    // The newest child is taken as the block just placed; removing it frees the cell, so the next
    // tap meets the same world.
    world.scene->Destroy(world.blocks->GetChild(world.blocks->childCount() - 1));
    world.Frame();
    state.ResumeTiming();
  }
}
BENCHMARK(BM_TapPlacesABlock)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
