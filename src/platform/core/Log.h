#pragma once

#include <sstream>
#include <string>
#include <string_view>

namespace engine {

// The game's diagnostic log: every line, with the time it was written, goes
// to stderr and, once a data directory is known, to brumora.log there.
class Log {
 public:
  enum class Level { kInfo, kWarning, kError };

  template <class... Args>
  static void Info(const Args&... args) {
    Write(Level::kInfo, Join(args...));
  }
  template <class... Args>
  static void Warning(const Args&... args) {
    Write(Level::kWarning, Join(args...));
  }
  template <class... Args>
  static void Error(const Args&... args) {
    Write(Level::kError, Join(args...));
  }

  static void Write(Level level, std::string_view line);
  static void OpenFile(const std::string& path);
  static void CloseFile();
  // Quiet stderr (tests that provoke errors on purpose); the file still gets all.
  static void SetEchoToStderr(bool echo);
  // Every line written since start (bounded), for tests and the debug overlay.
  static const std::string& Recent();

 private:
  template <class... Args>
  static std::string Join(const Args&... args) {
    std::ostringstream out;
    (out << ... << args);
    return out.str();
  }
};

}  // namespace engine
