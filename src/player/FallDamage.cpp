/*
 * Follows the player's height from frame to frame. While grounded, last_Y tracks the height; the
 * first frame in the air sets didJump, which freezes last_Y until landing, when the drop is
 * measured. Height gained in a jump therefore adds nothing.
 */
#include "player/FallDamage.h"

#include <cmath>

#include "platform/core/Entity.h"
#include "platform/core/FieldVisitor.h"
#include "platform/physics/Collider2D.h"
#include "player/HealthManager.h"
#include "player/SolidProbe.h"

void FallDamage::Fields(engine::FieldVisitor& v) {
  v("falling", falling);
  v("didJump", didJump);
  v("last_Y", last_Y);
  v("tr_ground_checker", tr_ground_checker);
  v("groundingLayers", groundingLayers);
}

float FallDamage::RoundToHalf(float v) {
  return std::nearbyint(2 * v) / 2;  // the default rounding mode: ties to even
}

void FallDamage::StartFrom(float y) {
  didJump = false;
  last_Y = RoundToHalf(y);
}

void FallDamage::Update() {
  engine::Entity* checker = tr_ground_checker.get();
  if (!checker) return;
  engine::Collider2D* hit = SolidProbe::At(checker->position().xy(), groundingLayers);
  falling = hit == nullptr;
  if (!hit) {
    didJump = true;
    return;
  }
  const float y = entity()->position().y;
  if (!didJump) {
    last_Y = RoundToHalf(y);
    return;
  }
  // Counted in half units: from 10 down to 6.5 is 7, and 7 - 4 gives 3 damage. Landing higher
  // gives a negative number and no damage.
  const float fall = 2 * (last_Y - RoundToHalf(y));
  if (fall > kFreeHalfUnits && hit->layer() != kSoftLayer) {
    if (HealthManager* health = GetComponent<HealthManager>())
      health->RecieveDamage(int(fall - kFreeHalfUnits));
  }
  didJump = false;
}
