#pragma once

#include <cstdint>

#include "platform/core/Component.h"
#include "platform/core/Object.h"

// The usage event: how many blocks the player broke and built by hand in
// this visit of the game scene, sent once when the app quits.
class AnalyticsEvents : public engine::Component {
 public:
  static constexpr const char* kEventName = "Block information";

  int32_t BlockDestroyed = 0;
  int32_t BlockBuilded = 0;

  void Fields(engine::FieldVisitor& v) override;
  void Awake() override;
  void Start() override;
  void OnApplicationQuit() override;

  // The counters of the active scene, if it has them; breaking and building
  // call these.
  static void CountBlockDestroyed();
  static void CountBlockBuilded();
  static AnalyticsEvents* Of(const engine::Scene* scene);

  bool sent() const { return sent_; }

 private:
  static inline engine::Ref<AnalyticsEvents> current_;
  bool sent_ = false;
};
