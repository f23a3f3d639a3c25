#pragma once

#include <string>
#include <vector>

namespace engine {

// The graphics quality levels, lowest first, and what each one changes. The
// renderer reads the level every frame, so a change shows at once.
//   Low:    only the scene's light; torches light nothing around them.
//   Medium: torches light each sprite near them by its centre.
//   High:   torches light sprites near them quarter by quarter, a smoother glow.
class QualitySettings {
 public:
  static constexpr int kLow = 0, kMedium = 1, kHigh = 2;

  // The levels' names, in order: what a quality menu lists.
  static const std::vector<std::string>& names();
  static int levelCount() { return int(names().size()); }

  static int GetQualityLevel() { return level_; }
  // Clamped to the levels.
  static void SetQualityLevel(int level);

  static bool pointLights() { return level_ >= kMedium; }
  // Pieces a lit sprite is shaded in along each side.
  static int lightDivisions() { return level_ >= kHigh ? 2 : 1; }

 private:
  static inline int level_ = kHigh;
};

}  // namespace engine
