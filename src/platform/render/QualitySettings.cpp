/*
 * Holds the list of quality level names and keeps the chosen level within it.
 */
#include "platform/render/QualitySettings.h"

#include <algorithm>

namespace engine {

const std::vector<std::string>& QualitySettings::names() {
  static const std::vector<std::string> levels = {"Low", "Medium", "High"};
  return levels;
}

void QualitySettings::SetQualityLevel(int level) {
  // With three names, 7 becomes 2 and -1 becomes 0.
  level_ = std::clamp(level, 0, levelCount() - 1);
}

}  // namespace engine
