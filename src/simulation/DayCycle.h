#pragma once

#include <vector>

#include "data/DayClock.h"
#include "platform/core/Math.h"
#include "platform/core/Object.h"

class TorchManager;
namespace engine {
class Entity;
class Light2D;
class SpriteRenderer;
}  // namespace engine

// The world's clock. Day and night each last MaxWorldTime seconds; at the
// start of each the sky, the scene light and the on-screen controls in
// Arrows fade over `duration` seconds from the old phase's look to the new
// one (the controls are black by day and white by night, to stay readable
// against the sky). The loader sets Day, WorldTime and t and the saver reads
// them back, so a fade under way when the world was saved goes on.
class DayCycle : public DayClock {
 public:
  static inline engine::Ref<DayCycle> dayCycle;

  engine::Ref<engine::SpriteRenderer> Background;
  float MaxWorldTime = 300;
  float WorldTime = 0;
  engine::Color DayLight{1, 1, 1, 1};
  engine::Color NightLight{0.15f, 0.18f, 0.35f, 1};
  float DayIntensity = 1;
  float NightIntensity = 0.3f;
  bool Day = true;
  float duration = 10;
  float t = 1;
  std::vector<engine::Ref<engine::Entity>> Arrows;

  void Fields(engine::FieldVisitor& v) override;
  void Awake() override;
  void Start() override;
  void Update() override;
  void FixedUpdate() override;

  bool isDay() const override { return Day; }
  void setDay() override;

  // Shows the finished look of the current phase at once: the first frame's
  // look, shown again once the world has been loaded over the scene's values.
  void ShowPhaseLook();
  // The scene light's intensity at fade progress f of the current phase.
  float IntensityAt(float f) const;
  // The torches whose lights follow this clock. Their lights change only when
  // the phase or the fade does: each physics step looks whether it has.
  void AddTorch(TorchManager* torch);

 private:
  // The look at fade progress f (0 to 1) of the current phase.
  void ShowFade(float f);

  engine::Ref<engine::Light2D> light_;
  std::vector<engine::Ref<TorchManager>> torches_;
  // What the torch lights were last set for: the phase and the fade's progress.
  bool torchesDay_ = true;
  float torchesT_ = -1;
};
