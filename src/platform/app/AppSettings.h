#pragma once

namespace engine {

// App-wide settings that game code sets and the frame loop honours.
class AppSettings {
 public:
  // Frames per second to aim for; 0 or less: as fast as presenting allows.
  static void SetTargetFrameRate(int fps) { targetFrameRate_ = fps; }
  static int TargetFrameRate() { return targetFrameRate_; }
  // 0: no vertical sync; 1 or more: wait for the display.
  static void SetVSyncCount(int count) { vSyncCount_ = count; }
  static int VSyncCount() { return vSyncCount_; }
  // The developers' shortcut keys (spawning mobs, ...): off unless the game
  // was started with --debug-keys, so a player's key press never triggers one.
  static void SetDebugKeys(bool on) { debugKeys_ = on; }
  static bool DebugKeys() { return debugKeys_; }

 private:
  static inline int targetFrameRate_ = 60;
  static inline int vSyncCount_ = 1;
  static inline bool debugKeys_ = false;
};

}  // namespace engine
