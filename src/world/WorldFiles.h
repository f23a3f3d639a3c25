#pragma once

#include <optional>
#include <string>

#include "world/New_WorldJSON.h"
#include "world/WorldJSONformList.h"

namespace engine {
class FileStore;
class PreferenceStore;
}  // namespace engine

// Where the world list and the world files live in the data directory, and
// whole-file access to them through the app's file store (atomic writes).
namespace WorldFiles {

inline constexpr const char* kListFile = "Data_Worlds.dat";
inline constexpr const char* kWorldIndexKey = "world_index";
inline constexpr const char* kLegacyWorldsKey = "WorldJSON";
inline constexpr const char* kCurrIndexKey = "CurrIndex";

// The stores the app made for its data directory; null outside the app (and
// in tests that do not set them).
engine::FileStore* Store();
engine::PreferenceStore* Preferences();

// "<data dir>/_WorldData_<n>.dat" and "<data dir>/Data_Worlds.dat".
std::string WorldFileName(int world_index);
std::string DataDir();
std::string ListPath();
std::string WorldPath(int world_index);

// The world being played ("world_index", 0 when absent).
int CurrentWorldIndex();

// The whole text, or nullopt with the reason in `error`.
std::optional<std::string> ReadText(const std::string& path, std::string& error);
// Atomic replacement of the whole file; false (logged) on failure.
bool WriteText(const std::string& path, const std::string& text);
bool Exists(const std::string& path);

}  // namespace WorldFiles
