// Engine core figures: creating block entities from a data template, the cost
// of a frame as the world grows, point queries among many blocks, and a frame
// with many live timers. Run on demand: build with -DBRUMORA_BENCH=ON.
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "platform/app/EngineModules.h"
#include "platform/app/FrameRunner.h"
#include "platform/core/ComponentRegistry.h"
#include "platform/core/EntityTemplate.h"
#include "platform/core/FieldVisitor.h"
#include "platform/core/Log.h"
#include "platform/core/Random.h"
#include "platform/core/Resources.h"
#include "platform/core/Scene.h"
#include "platform/core/Time.h"
#include "platform/physics/Physics2D.h"

using namespace engine;
using Clock = std::chrono::steady_clock;

namespace {

// A block's own behaviour when nobody touches it: nothing, every frame.
class IdleBlock : public Component {
 public:
  int hardness = 1;
  void Fields(FieldVisitor& v) override { v("hardness", hardness); }
};

class TimerHolder : public Component {};

double Seconds(Clock::time_point a, Clock::time_point b) {
  return std::chrono::duration<double>(b - a).count();
}

long ResidentBytes() {
  std::ifstream statm("/proc/self/statm");
  long pages = 0, resident = 0;
  statm >> pages >> resident;
  return resident * 4096;
}

const char* kBlockTemplate = R"({
  "name": "Dirt", "layer": 9,
  "components": [
    {"type": "SpriteRenderer", "sprite": "Sprites/Blocks/dirt"},
    {"type": "BoxCollider2D", "size": [0.5, 0.5]},
    {"type": "IdleBlock", "hardness": 2}
  ]
})";

// A frame as the game runs it, at the default frame time: five frames in six
// hold a physics step.
void Frame(Scene& scene) {
  static FrameRunner frames;
  frames.Frame(&scene, Time::deltaTime);
}

// Blocks on a grid, 400 wide, like a big flat world.
std::unique_ptr<Scene> MakeWorld(const EntityTemplate& tmpl, int count, double* seconds) {
  auto scene = std::make_unique<Scene>("Bench");
  Scene::SetActive(scene.get());
  Entity* blocks = scene->CreateEntity("Blocks");
  const auto start = Clock::now();
  for (int i = 0; i < count; ++i)
    Instantiate(tmpl, {float(i % 400) * 0.5f, -float(i / 400) * 0.5f, 0}, {}, blocks);
  Frame(*scene);  // the first frame starts every component and builds fixtures
  if (seconds) *seconds = Seconds(start, Clock::now());
  return scene;
}

double MedianFrame(Scene& scene, int frames) {
  std::vector<double> times;
  for (int i = 0; i < frames; ++i) {
    const auto a = Clock::now();
    Frame(scene);
    times.push_back(Seconds(a, Clock::now()));
  }
  std::sort(times.begin(), times.end());
  return times[times.size() / 2];
}

}  // namespace

int main() {
  RegisterEngineModules();
  BRUMORA_REGISTER_COMPONENT(IdleBlock);
  Log::SetEchoToStderr(false);
  Resources::SetRoot(std::string(BRUMORA_TEST_ASSETS) + "/resources");
  std::string error;
  auto tmpl = EntityTemplate::FromText(kBlockTemplate, "Bench/Dirt", "bench template", error);
  if (!tmpl) {
    std::fprintf(stderr, "%s\n", error.c_str());
    return 1;
  }
  Time::Reset();

  const long before = ResidentBytes();
  double createSeconds = 0;
  auto big = MakeWorld(*tmpl, 100000, &createSeconds);
  const long after = ResidentBytes();
  std::printf("create 100,000 blocks from a template: %.3f s (%.2f us each)\n", createSeconds,
              createSeconds * 1e6 / 100000);
  std::printf("resident memory per block entity: %.0f bytes\n", double(after - before) / 100000);

  const double bigFrame = MedianFrame(*big, 200);

  Random::Seed(1);
  std::vector<double> queries;
  for (int i = 0; i < 20000; ++i) {
    const Vector2 p{Random::Range(0.0f, 199.5f), -Random::Range(0.0f, 124.5f)};
    const auto a = Clock::now();
    volatile auto* hit = Physics2D::OverlapPoint(p, 1 << 9);
    (void)hit;
    queries.push_back(Seconds(a, Clock::now()));
  }
  std::sort(queries.begin(), queries.end());
  std::printf("point query among 100,000 blocks, median: %.3f us\n",
              queries[queries.size() / 2] * 1e6);
  big.reset();

  auto small = MakeWorld(*tmpl, 1000, nullptr);
  const double smallFrame = MedianFrame(*small, 200);
  std::printf("frame with 100,000 blocks: %.1f us; with 1,000: %.1f us; ratio %.2f\n",
              bigFrame * 1e6, smallFrame * 1e6, bigFrame / smallFrame);
  small.reset();

  Scene timers("Timers");
  Scene::SetActive(&timers);
  Time::Reset();
  int fired = 0;
  for (int i = 0; i < 10000; ++i) {
    auto* holder = timers.CreateEntity("cell")->AddComponent<TimerHolder>();
    const float period = Random::Range(0.23f, 2.3f);
    holder->InvokeRepeating("Flow", Random::Range(0.0f, period), period, [&fired] { ++fired; });
  }
  Frame(timers);
  const double timerFrame = MedianFrame(timers, 600);
  std::printf("frame with 10,000 live repeating timers (0.23-2.3 s): %.1f us median, %d fired\n",
              timerFrame * 1e6, fired);
  return 0;
}
