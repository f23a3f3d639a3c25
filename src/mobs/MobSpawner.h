#pragma once

#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Math.h"
#include "platform/core/Object.h"

namespace engine {
class Entity;
}
class Mob;
class MobManager;

// Brings pigs and zombies into the world on long random timers: a pig on free
// grass now and then, one to three zombies at night on free ground away from
// torches. A world holds at most kMaxPigs live pigs and kMaxZombies live
// zombies; a spawn past that is skipped.
//
// Finding the free blocks means probing above every block of the world, which
// in a big world is far too much for one frame: the search walks the blocks a
// few hundred probes a frame and spawns when it has seen them all, checking
// the chosen place once more then.
class MobSpawner : public engine::Component {
 public:
  static inline engine::Ref<MobSpawner> mobSpawner;  // the first live one
  static constexpr int kMaxPigs = 10;
  static constexpr int kMaxZombies = 20;
  static constexpr float kTorchRadius = 2.5f;

  int NoSpawnLayer = 0;
  int softBlockLayer = 0;
  static constexpr int ground_layer = 9;
  engine::Ref<engine::Entity> tr_mobs;
  engine::Ref<engine::Entity> tr_blocks;
  const Mob* mob_pig = nullptr;
  const Mob* mob_zombie = nullptr;
  // Work of a search in one frame: a probe costs one, looking at a block that
  // cannot be a spawn point a tenth of one.
  int probesPerFrame = 400;

  void Fields(engine::FieldVisitor& v) override;
  void Awake() override;
  void Start() override;
  void Update() override;

  void SpawnPig();
  void SpawnZombie();
  MobManager* SpawnMob(const Mob* mob, engine::Vector3 spawn_position);

  // Live (not dead) mobs of that kind in the mobs container.
  int LiveMobs(const Mob* mob) const;
  bool searching() const { return pigs_.active || zombies_.active; }

 private:
  enum class Kind { kPig, kZombie };
  struct Search {
    bool active = false;
    size_t next = 0;  // the next child of tr_blocks to look at
    std::vector<engine::Ref<engine::Entity>> found;  // blocks a mob may stand on
  };

  void Begin(Kind kind);
  // Looks at blocks until the frame's work is spent; true when all were seen.
  bool Continue(Kind kind, int& work);
  void Finish(Kind kind);
  // Whether the block is a spawn point of that kind now; sets the point.
  bool Accepts(Kind kind, const engine::Entity& block, engine::Vector3& at, int& work) const;
  bool Blocked(engine::Vector2 point) const;
  bool NearTorch(engine::Vector2 point) const;
  Search& SearchOf(Kind kind) { return kind == Kind::kPig ? pigs_ : zombies_; }
  const Mob* MobOf(Kind kind) const { return kind == Kind::kPig ? mob_pig : mob_zombie; }
  int CapOf(Kind kind) const { return kind == Kind::kPig ? kMaxPigs : kMaxZombies; }
  bool IsNight() const;
  int FrameWork() const;

  Search pigs_, zombies_;
};
