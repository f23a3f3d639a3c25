/*
 * Update advances the clock, flips the phase and moves the fade progress t from 0 to 1, while
 * ShowFade turns Day and t into colours and light. Torches are refreshed separately in
 * FixedUpdate, which compares Day and t with the values it last used. Setting Day and t is
 * therefore enough to steer both.
 */
#include "simulation/DayCycle.h"

#include <algorithm>

#include "platform/core/Entity.h"
#include "platform/core/FieldVisitor.h"
#include "platform/core/Time.h"
#include "platform/render/Light2D.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "simulation/TorchManager.h"

namespace {

// From a to b; at the end exactly b.
engine::Color Lerp(engine::Color a, engine::Color b, float f) {
  if (f >= 1) return b;
  return {a.r + (b.r - a.r) * f, a.g + (b.g - a.g) * f, a.b + (b.b - a.b) * f,
          a.a + (b.a - a.a) * f};
}

float Lerp(float a, float b, float f) {
  return f >= 1 ? b : a + (b - a) * f;
}

}  // namespace

void DayCycle::Fields(engine::FieldVisitor& v) {
  v("Background", Background);
  v("MaxWorldTime", MaxWorldTime);
  v("WorldTime", WorldTime);
  v("DayLight", DayLight);
  v("NightLight", NightLight);
  v("DayIntensity", DayIntensity);
  v("NightIntensity", NightIntensity);
  v("Day", Day);
  v("duration", duration);
  v("t", t);
  v("Arrows", Arrows);
}

void DayCycle::Awake() {
  // The first clock to wake keeps each place; a later one does not replace it.
  if (!dayCycle) dayCycle = this;
  if (!current) current = this;
  light_ = GetComponent<engine::Light2D>();
}

void DayCycle::Start() {
  ShowPhaseLook();
}

void DayCycle::ShowPhaseLook() {
  ShowFade(1);
}

float DayCycle::IntensityAt(float f) const {
  return Day ? Lerp(NightIntensity, DayIntensity, f) : Lerp(DayIntensity, NightIntensity, f);
}

void DayCycle::ShowFade(float f) {
  const float white = Day ? 1 - f : f;  // the controls: white at night, black by day
  for (const engine::Ref<engine::Entity>& arrow : Arrows) {
    engine::Entity* e = arrow.get();
    if (!e) continue;
    engine::Graphic* graphic = e->GetComponent<engine::Image>();
    if (!graphic) graphic = e->GetComponent<engine::Text>();
    if (graphic) graphic->color = {white, white, white, graphic->color.a};
  }
  if (engine::SpriteRenderer* sky = Background.get())
    sky->color = Day ? Lerp(NightLight, DayLight, f) : Lerp(DayLight, NightLight, f);
  if (engine::Light2D* light = light_.get()) light->SetIntensity(IntensityAt(f));
}

void DayCycle::Update() {
  const float dt = engine::Time::deltaTime;
  WorldTime += dt;
  if (WorldTime > MaxWorldTime) {
    t = 0;
    Day = !Day;
    WorldTime = 0;
  }
  if (!(t < 1)) return;
  // Drawn before t advances, so a new phase opens at 0, exactly the look the old one ended with.
  ShowFade(t);
  // With a duration of 10 a frame of 0.02 s adds 0.002; a duration of zero or less ends the fade
  // at once.
  t = duration > 0 ? t + dt / duration : 1;
  // The step may overshoot 1, and later frames return early, so the finished look is drawn here.
  if (t >= 1) ShowFade(1);
}

void DayCycle::AddTorch(TorchManager* torch) {
  // Drops torches that no longer exist, so the list does not grow with dead entries.
  std::erase_if(torches_, [](const engine::Ref<TorchManager>& t) { return !t; });
  torches_.emplace_back(torch);
}

void DayCycle::FixedUpdate() {
  // torchesT_ starts at -1, outside the fade's range, so the first step gets past this test.
  if (Day == torchesDay_ && t == torchesT_) return;
  torchesDay_ = Day;
  torchesT_ = t;
  for (const engine::Ref<TorchManager>& ref : torches_)
    if (TorchManager* torch = ref.get()) torch->UpdateLight();
}

void DayCycle::setDay() {
  Day = true;
  // Just under 1, so Update still redraws the look: at a duration of 10 the last half second of
  // the fade plays.
  t = 0.95f;
  WorldTime = 0;
}
