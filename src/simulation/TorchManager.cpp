/*
 * Lights a torch by the day cycle and keeps it only while a solid block holds it. Start finds the
 * light, joins the cycle's torches and then looks for the support; later fades arrive through
 * UpdateLight, a lost support through SupportGone.
 */
#include "simulation/TorchManager.h"

#include "blocks/BlockManager.h"
#include "data/Block.h"
#include "platform/core/Entity.h"
#include "platform/core/FieldVisitor.h"
#include "platform/render/Light2D.h"
#include "simulation/BlockProbe.h"
#include "simulation/DayCycle.h"

void TorchManager::Fields(engine::FieldVisitor& v) {
  v("MaxIntensity", MaxIntensity);
  v("MinIntensity", MinIntensity);
  v("ground", ground);
  v("right", right);
  v("left", left);
  v("straight", straight);
}

void TorchManager::Start() {
  DayCycleScript = DayCycle::dayCycle;
  engine::Entity* holder = entity()->GetChild(0);
  engine::Entity* flame = holder ? holder->GetChild(0) : nullptr;
  light_ = flame ? flame->GetComponent<engine::Light2D>() : nullptr;
  if (DayCycle* day = DayCycleScript.get()) day->AddTorch(this);
  // Set once here, since the cycle calls only when something has moved.
  UpdateLight();
  source = BlockProbe::SolidAt(SupportPoint(), ground);
  Settle(source.get());
}

engine::Vector2 TorchManager::SupportPoint() const {
  const engine::Vector3 p = entity()->position();
  // right wins over left. A torch at (4, 10) looks at (4.5, 10) with right and at (4, 9.5) with
  // straight.
  const float dx = right ? 0.5f : left ? -0.5f : 0;
  const float dy = straight ? -0.5f : 0;
  return {p.x + dx, p.y + dy};
}

void TorchManager::SupportGone() {
  if (source) return;
  // Any solid block now at that point will do, not just the former kind.
  source = BlockProbe::SolidAt(SupportPoint(), ground);
  if (source) {
    RestOn(source.get());
    return;
  }
  const BlockManager* self = GetComponent<BlockManager>();
  PopOff(self ? self->block : nullptr, entity()->position());
}

engine::Light2D* TorchManager::Light() const {
  return light_.get();
}

float TorchManager::LightIntensity() const {
  const DayCycle* day = DayCycleScript.get();
  if (!day) return MinIntensity;                              // no clock: always day
  const float c = day->t >= 1 ? 1 : day->t > 0 ? day->t : 0;  // clamped, and never NaN
  // With the default intensities and t at 0.25, day gives 1 - 0.8 * 0.25 = 0.8 and night 0.2 + 0.8
  // * 0.25 = 0.4.
  return day->Day ? MaxIntensity + (MinIntensity - MaxIntensity) * c
                  : MinIntensity + (MaxIntensity - MinIntensity) * c;
}

void TorchManager::UpdateLight() {
  if (engine::Light2D* light = Light()) light->SetIntensity(LightIntensity());
}
