#pragma once

#include "platform/core/Component.h"
#include "platform/core/Math.h"

class Item;
namespace engine {
class Entity;
}

// A block that rests on another: a sapling on dirt or grass, a cactus on sand
// or cactus, a torch on whatever holds it. When the block it rests on goes,
// SupportGone runs in the next frame, as a look each frame would notice it;
// while nothing goes, a resting block costs nothing.
class RestingBlock : public engine::Component {
 public:
  // The name of the timer that runs SupportGone.
  static constexpr const char* kSupportTimer = "SupportGone";

 protected:
  // Watch this block (nothing when null): SupportGone follows its going.
  void RestOn(engine::Entity* support);
  // The first frame's look: watch the support found, or with none look again now.
  void Settle(engine::Entity* support) {
    if (support)
      RestOn(support);
    else
      SupportGone();
  }
  virtual void SupportGone() = 0;
  // Pops this block off as one dropped `item` at `at`; not when it is going already
  // (broken this frame: its break dropped it).
  void PopOff(const Item* item, engine::Vector3 at);

 private:
  friend class SupportWatch;
};
