#pragma once

#include <optional>
#include <string>
#include <vector>

namespace engine {

// The command line: brumora [--headless] [--data-dir DIR] [--seed N] [--frame-time S]
// [--script FILE] [--world N | --new-world NAME] [--debug-keys]
struct AppOptions {
  bool headless = false;
  std::string dataDir;
  std::optional<unsigned long long> seed;
  std::optional<float> frameTime;
  std::string script;
  std::optional<int> world;
  std::optional<std::string> newWorld;
  std::string assetDir;  // --assets DIR: a folder holding resources/
  // --demo-videos: rewarded videos are local demonstrations that say so on
  // screen; without it no video is ever ready (this build has no ad service).
  bool demoVideos = false;
  bool debugKeys = false;  // --debug-keys: the developers' shortcut keys work
  bool help = false;
};

// Parses argv; on a bad command line returns nullopt with the problem in error.
std::optional<AppOptions> ParseAppOptions(const std::vector<std::string>& args, std::string& error);
const char* AppUsage();

}  // namespace engine
