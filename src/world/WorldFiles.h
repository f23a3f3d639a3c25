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
// The number n when `file_name` is exactly WorldFileName(n); nullopt else.
std::optional<int> WorldNumberOfFileName(const std::string& file_name);
std::string DataDir();
std::string ListPath();
std::string WorldPath(int world_index);

// The world being played ("world_index", 0 when absent).
int CurrentWorldIndex();

// The number the next created or translated world gets: the list's counter,
// or the first number after it that no entry of the list and no world file
// has, so nothing is ever written over. Nullopt when no number is left (the
// counter must still move past the number given).
std::optional<int> FreeWorldNumber(const WorldJSONformList& list);

// The whole text, or nullopt with the reason in `error`.
std::optional<std::string> ReadText(const std::string& path, std::string& error);
// Atomic replacement of the whole file; false (logged, with the system's
// reason in `reason`) on failure.
bool WriteText(const std::string& path, const std::string& text, std::string* reason = nullptr);
bool Exists(const std::string& path);
bool Remove(const std::string& path);

}  // namespace WorldFiles
