#include "platform/core/Log.h"

#include <cstdio>
#include <fstream>
#include <iostream>

namespace engine {
namespace {

struct LogState {
  std::ofstream file;
  bool echo = true;
  std::string recent;
};

LogState& State() {
  static LogState state;
  return state;
}

const char* Prefix(Log::Level level) {
  switch (level) {
    case Log::Level::kWarning:
      return "warning: ";
    case Log::Level::kError:
      return "error: ";
    default:
      return "";
  }
}

constexpr size_t kRecentLimit = 1 << 20;

}  // namespace

void Log::Write(Level level, std::string_view line) {
  LogState& s = State();
  std::string text = std::string(Prefix(level)) + std::string(line) + "\n";
  if (s.echo) std::cerr << "[brumora] " << text << std::flush;
  if (s.file.is_open()) s.file << text << std::flush;
  if (s.recent.size() + text.size() > kRecentLimit) s.recent.erase(0, s.recent.size() / 2);
  s.recent += text;
}

void Log::OpenFile(const std::string& path) {
  LogState& s = State();
  if (s.file.is_open()) s.file.close();
  s.file.open(path, std::ios::app);
  if (!s.file) Write(Level::kWarning, "cannot open log file " + path);
}

void Log::CloseFile() {
  State().file.close();
}

void Log::SetEchoToStderr(bool echo) {
  State().echo = echo;
}

const std::string& Log::Recent() {
  return State().recent;
}

}  // namespace engine
