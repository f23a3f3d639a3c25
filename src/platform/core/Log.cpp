/*
 * Stamps each message with local time and a level prefix, then sends it to stderr, an append-mode
 * file and a bounded in-memory text. One LogState, built on first use, holds the file, the echo
 * switch and that text, so a message may be written before any file is opened; it then misses only
 * the file.
 */
#include "platform/core/Log.h"

#include <chrono>
#include <cstdio>
#include <ctime>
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

// Local wall-clock time to the millisecond: "2026-11-01 14:03:27.125".
std::string Now() {
  const auto now = std::chrono::system_clock::now();
  const std::time_t seconds = std::chrono::system_clock::to_time_t(now);
  // The remainder keeps just the part below a second: 1700000000125 ms gives 125.
  const auto millis =
      std::chrono::duration_cast<std::chrono::milliseconds>(now.time_since_epoch()).count() % 1000;
  std::tm local{};
  localtime_r(&seconds, &local);
  char text[80];
  std::snprintf(text, sizeof text, "%04d-%02d-%02d %02d:%02d:%02d.%03d", local.tm_year + 1900,
                local.tm_mon + 1, local.tm_mday, local.tm_hour, local.tm_min, local.tm_sec,
                int(millis));
  return text;
}

}  // namespace

void Log::Write(Level level, std::string_view line) {
  LogState& s = State();
  std::string text = Now() + " " + Prefix(level) + std::string(line) + "\n";
  if (s.echo) std::cerr << "[brumora] " << text << std::flush;
  if (s.file.is_open()) s.file << text << std::flush;
  // Drops the older half by bytes, so the text can begin mid-line: with 1048570 bytes held, a
  // 60-byte line passes 1048576 and the first 524285 go.
  if (s.recent.size() + text.size() > kRecentLimit) s.recent.erase(0, s.recent.size() / 2);
  s.recent += text;
}

void Log::OpenFile(const std::string& path) {
  LogState& s = State();
  // Opening a stream that is already open fails, so a second call closes the earlier file first.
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
