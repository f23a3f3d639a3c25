/*
 * Adds pigs and zombies to the world on timers by searching its blocks for free places to stand.
 * Each kind has its own search: Begin starts it, Continue walks the block list within a work
 * budget and collects places, and Finish draws from them at random. Begin does a first stretch at
 * once, and Update carries an unfinished search through later frames. Accepts judges a place
 * twice, during the search and again just before the spawn.
 */
#include "mobs/MobSpawner.h"

#include <algorithm>
#include <limits>

#include "data/DayClock.h"
#include "data/Mob.h"
#include "mobs/MobManager.h"
#include "platform/app/AppSettings.h"
#include "platform/core/Entity.h"
#include "platform/core/FieldVisitor.h"
#include "platform/core/Random.h"
#include "platform/core/Scene.h"
#include "platform/input/Input.h"
#include "platform/physics/Collider2D.h"
#include "platform/physics/Physics2D.h"

namespace {
// Units of a search's work: a probe against looking at a block and passing on.
constexpr int kProbeWork = 10;
// A mere look has a cost too; otherwise one frame could run through an unlimited number of blocks
// that fail the name or layer test.
constexpr int kLookWork = 1;
// Pigs stand on grass, named by its block as every block entity is.
constexpr const char* kPigGround = "Grass";
}  // namespace

void MobSpawner::Fields(engine::FieldVisitor& v) {
  v("NoSpawnLayer", NoSpawnLayer);
  v("softBlockLayer", softBlockLayer);
  v("tr_mobs", tr_mobs);
  v("tr_blocks", tr_blocks);
  v("mob_pig", mob_pig);
  v("mob_zombie", mob_zombie);
  v("probesPerFrame", probesPerFrame);
}

void MobSpawner::Awake() {
  // The first spawner to wake becomes the shared one, and later ones leave it in place.
  if (!mobSpawner) mobSpawner = this;
}

void MobSpawner::Start() {
  // Drawn once and then kept as the interval: 140 rings at 140, 280 and 420 seconds.
  const int pigEvery = engine::Random::Range(120, 159);
  InvokeRepeating("SpawnPig", float(pigEvery), float(pigEvery), [this] { SpawnPig(); });
  const int zombieEvery = engine::Random::Range(100, 129);
  InvokeRepeating("SpawnZombie", float(zombieEvery), float(zombieEvery), [this] { SpawnZombie(); });
}

void MobSpawner::Update() {
  if (engine::AppSettings::DebugKeys()) {
    // The keys make the same calls as the timers, so the caps hold and Z does nothing by day.
    if (engine::Input::GetKeyDown("T")) SpawnPig();
    if (engine::Input::GetKeyDown("Z")) SpawnZombie();
  }
  // Both kinds share this budget, pigs first; a pig search that uses it up leaves the zombie
  // search waiting for a later frame.
  int work = FrameWork();
  for (Kind kind : {Kind::kPig, Kind::kZombie})
    if (SearchOf(kind).active && Continue(kind, work)) Finish(kind);
}

void MobSpawner::SpawnPig() {
  Begin(Kind::kPig);
}

void MobSpawner::SpawnZombie() {
  // By day, or without a clock, the ring is dropped and not made up for at nightfall.
  if (!IsNight()) return;
  Begin(Kind::kZombie);
}

MobManager* MobSpawner::SpawnMob(const Mob* mob, engine::Vector3 spawn_position) {
  if (!mob || !tr_mobs) return nullptr;
  return MobManager::Create(*mob, spawn_position, tr_mobs.get(), mob->healths);
}

int MobSpawner::LiveMobs(const Mob* mob) const {
  const engine::Entity* container = tr_mobs.get();
  if (!container || !mob) return 0;
  int live = 0;
  for (const auto& child : container->children()) {
    const MobManager* m = child->GetComponent<MobManager>();
    // Dead mobs awaiting removal do not fill the cap. Kinds are compared by name, so two Mob
    // objects with the same name count together.
    if (m && !m->isDead() && !child->destroyPending() && m->mob &&
        m->mob->mob_name == mob->mob_name)
      ++live;
  }
  return live;
}

// The upper bound keeps the product within int. A setting of 20 gives 200 units: 200 blocks
// dismissed at a look, or 19 grass blocks probed at 11 units each, the last one overdrawing.
int MobSpawner::FrameWork() const {
  // At least one probe a frame, so every search ends.
  return std::clamp(probesPerFrame, 1, std::numeric_limits<int>::max() / kProbeWork) * kProbeWork;
}

bool MobSpawner::IsNight() const {
  const DayClock* clock = DayClock::current.get();
  return clock && !clock->isDay();
}

void MobSpawner::Begin(Kind kind) {
  Search& search = SearchOf(kind);
  // A ring while the same kind is still being searched for changes nothing.
  if (search.active || !tr_blocks || !tr_mobs || !MobOf(kind)) return;
  // Saves a pointless search; Finish checks the cap again before each spawn, as the count may have
  // changed by then.
  if (LiveMobs(MobOf(kind)) >= CapOf(kind)) return;
  search = Search{};
  search.active = true;
  // A small world is searched at once, within the frame the timer rang in.
  int work = FrameWork();
  if (Continue(kind, work)) Finish(kind);
}

bool MobSpawner::Continue(Kind kind, int& work) {
  Search& search = SearchOf(kind);
  engine::Entity* blocks = tr_blocks.get();
  // With the block container gone the search counts as finished.
  if (!blocks) return true;
  const auto& children = blocks->children();
  // Blocks broken meanwhile shift the rest down: a few are skipped, none seen twice.
  while (search.next < children.size() && work > 0) {
    // The budget is tested only between blocks, so a zombie place begun with 1 unit left still
    // gets its three probes and ends at -30.
    engine::Entity* block = children[search.next++].get();
    engine::Vector3 at;
    if (Accepts(kind, *block, at, work)) search.found.emplace_back(block);
  }
  return search.next >= children.size();
}

void MobSpawner::Finish(Kind kind) {
  Search& search = SearchOf(kind);
  // Cleared before the returns below, so the next ring can start a new search however this one
  // ends.
  search.active = false;
  std::vector<engine::Ref<engine::Entity>> found = std::move(search.found);
  search.found.clear();
  if (kind == Kind::kZombie && !IsNight()) return;  // morning came during the search
  int wanted = kind == Kind::kPig ? 1 : engine::Random::Range(1, 3);
  const Mob* mob = MobOf(kind);
  // Each turn uses up one wanted mob or removes one place, so the loop ends even if no place is
  // free any more.
  while (wanted > 0 && !found.empty()) {
    if (LiveMobs(mob) >= CapOf(kind)) return;
    const size_t i = size_t(engine::Random::Range(0, int(found.size()) - 1));
    // The world went on while it was searched, and a mob spawned here a moment
    // ago stands in the way of the next: the place must still be free.
    const engine::Entity* block = found[i].get();
    engine::Vector3 at;
    // A throwaway count: these repeated probes are not charged to the frame's budget.
    int work = 0;
    if (!block || block->destroyPending() || !Accepts(kind, *block, at, work)) {
      // Order does not matter to a random draw, so the last place fills the gap and the rest need
      // not shift.
      found[i] = std::move(found.back());
      found.pop_back();
      continue;
    }
    SpawnMob(mob, at);
    --wanted;
  }
}

// Stops at the first failed test, with the name or layer test ahead of the costlier physics
// probes. A block at y = 10 puts a pig at 10.5 if that point is free; a zombie goes to 11 and
// needs both 10.5 and 11 free and no torch near. A full check costs 11 units for a pig and 31 for
// a zombie.
bool MobSpawner::Accepts(Kind kind, const engine::Entity& block, engine::Vector3& at,
                         int& work) const {
  work -= kLookWork;
  const engine::Vector3 p = block.position();
  if (kind == Kind::kPig) {
    if (block.name() != kPigGround) return false;
    work -= kProbeWork;
    if (Blocked({p.x, p.y + 0.5f})) return false;
    at = {p.x, p.y + 0.5f, 0};
    return true;
  }
  if (block.layer() != ground_layer) return false;
  work -= kProbeWork;
  if (Blocked({p.x, p.y + 0.5f})) return false;
  work -= kProbeWork;
  if (Blocked({p.x, p.y + 1})) return false;
  work -= kProbeWork;
  if (NearTorch({p.x, p.y + 0.5f})) return false;
  at = {p.x, p.y + 1, 0};
  return true;
}

bool MobSpawner::Blocked(engine::Vector2 point) const {
  return engine::Physics2D::Of(*scene()).QueryPoint(point, NoSpawnLayer) != nullptr;
}

bool MobSpawner::NearTorch(engine::Vector2 point) const {
  // The query returns whatever lies on the soft block layer within the radius, so the tag picks
  // out the torches.
  for (engine::Collider2D* c :
       engine::Physics2D::Of(*scene()).QueryCircleAll(point, kTorchRadius, softBlockLayer))
    if (c->entity()->CompareTag("Torch")) return true;
  return false;
}
