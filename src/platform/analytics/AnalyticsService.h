#pragma once

#include <string>
#include <utility>
#include <vector>

namespace engine {

// Named usage events with integer values, for an analytics service.
class AnalyticsService {
 public:
  // Keys with their values, in the order given.
  using Values = std::vector<std::pair<std::string, int>>;

  virtual ~AnalyticsService() {
    if (current_ == this) current_ = nullptr;
  }
  // False when the event could not be sent; the game logs it and goes on.
  virtual bool SendEvent(const std::string& name, const Values& values) = 0;

  // The service the game uses, if any.
  static AnalyticsService* Current() { return current_; }
  static void SetCurrent(AnalyticsService* service) { current_ = service; }

 private:
  static inline AnalyticsService* current_ = nullptr;
};

}  // namespace engine
