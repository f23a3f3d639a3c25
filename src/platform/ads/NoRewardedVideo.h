#pragma once

#include "platform/ads/RewardedVideoService.h"

namespace engine {

// This build has no advertising SDK: no video ever loads, so none is ever
// ready and none is shown. Says so in the log once.
class NoRewardedVideo : public RewardedVideoService {
 public:
  void Initialize(std::function<void()> done) override;
  void Load(const std::string& unitId) override;
  bool IsReady() const override { return false; }
  bool Show() override { return false; }

 private:
  bool told_ = false;
};

}  // namespace engine
