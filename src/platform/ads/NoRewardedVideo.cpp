#include "platform/ads/NoRewardedVideo.h"

#include "platform/core/Log.h"

namespace engine {

void NoRewardedVideo::Initialize(std::function<void()> done) {
  if (!told_)
    Log::Info("rewarded videos: this build has no advertising service; no video is ever ready");
  told_ = true;
  // The callback runs at once on each call, so setup that waits for it carries on without a video
  // service.
  if (done) done();
}

void NoRewardedVideo::Load(const std::string&) {}

}  // namespace engine
