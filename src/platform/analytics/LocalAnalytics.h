#pragma once

#include <string>

#include "platform/analytics/AnalyticsService.h"

namespace engine {

// This build sends usage events nowhere: each one is appended as a JSON line
// to analytics.jsonl in the data directory, where the player can read it.
class LocalAnalytics : public AnalyticsService {
 public:
  static constexpr const char* kFileName = "analytics.jsonl";

  explicit LocalAnalytics(const std::string& dataDir);

  // Appends {"event": name, "values": {key: value, ...}} and a line break.
  bool SendEvent(const std::string& name, const Values& values) override;
  const std::string& path() const { return path_; }

 private:
  std::string path_;
  bool told_ = false;
};

}  // namespace engine
