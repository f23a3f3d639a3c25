/*
 * Builds the names and paths of the world files, picks free world numbers and passes whole-file
 * reads and writes to the app's FileStore. Each function asks for the store when called and copes
 * with its absence: reads and writes fail with a reason, Exists and Remove return false, and paths
 * fall back to the current directory.
 */
#include "world/WorldFiles.h"

#include <algorithm>
#include <charconv>
#include <climits>
#include <string_view>

#include "platform/core/Log.h"
#include "platform/storage/FileStore.h"
#include "platform/storage/PreferenceStore.h"

namespace WorldFiles {

engine::FileStore* Store() {
  return engine::FileStore::Current();
}

engine::PreferenceStore* Preferences() {
  return engine::PreferenceStore::Current();
}

std::string WorldFileName(int world_index) {
  return "_WorldData_" + std::to_string(world_index) + ".dat";
}

std::optional<int> WorldNumberOfFileName(const std::string& file_name) {
  constexpr std::string_view kPrefix = "_WorldData_";
  constexpr std::string_view kSuffix = ".dat";
  const std::string_view name = file_name;
  // The size must exceed prefix plus suffix, 11 + 4 characters, so at least one character is left
  // between them and the subtraction below cannot wrap. "_WorldData_12.dat" has 17, which leaves
  // "12".
  if (name.size() <= kPrefix.size() + kSuffix.size() || !name.starts_with(kPrefix) ||
      !name.ends_with(kSuffix))
    return std::nullopt;
  const std::string_view digits =
      name.substr(kPrefix.size(), name.size() - kPrefix.size() - kSuffix.size());
  int n = 0;
  const auto [end, ec] = std::from_chars(digits.data(), digits.data() + digits.size(), n);
  // Parsing "12x" succeeds but stops before the x, so the end is checked as well; a number too
  // large for int sets ec.
  if (ec != std::errc() || end != digits.data() + digits.size()) return std::nullopt;
  // Only the form the game writes: no sign but '-', no leading zeros.
  if (std::to_string(n) != digits) return std::nullopt;
  return n;
}

std::string DataDir() {
  engine::FileStore* store = Store();
  return store ? store->dataDir() : std::string(".");
}

std::string ListPath() {
  return DataDir() + "/" + kListFile;
}

std::string WorldPath(int world_index) {
  return DataDir() + "/" + WorldFileName(world_index);
}

int CurrentWorldIndex() {
  engine::PreferenceStore* prefs = Preferences();
  return prefs ? prefs->GetInt(kWorldIndexKey, 0) : 0;
}

std::optional<int> FreeWorldNumber(const WorldJSONformList& list) {
  auto listed = [&](int n) {
    return list.Worlds && std::any_of(list.Worlds->begin(), list.Worlds->end(),
                                      [n](const WorldJSONform& w) { return w.world_index == n; });
  };
  // With the counter at 3, an entry numbered 3 and a file for 4, the result is 5. A negative
  // counter starts at 0. INT_MAX is not given out, so the counter can still move one past the
  // result without overflowing.
  for (int n = std::max(list.worldIndex, 0); n < INT_MAX; ++n)
    if (!listed(n) && !Exists(WorldPath(n))) return n;
  return std::nullopt;
}

std::optional<std::string> ReadText(const std::string& path, std::string& error) {
  engine::FileStore* store = Store();
  if (!store) {
    error = "no data directory";
    return std::nullopt;
  }
  return store->ReadText(path, &error);
}

bool WriteText(const std::string& path, const std::string& text, std::string* reason) {
  engine::FileStore* store = Store();
  if (!store) {
    // The caller may pass no reason, so the failure is logged either way.
    if (reason) *reason = "there is no data folder";
    engine::Log::Error("cannot write ", path, ": no data directory");
    return false;
  }
  return store->WriteAtomic(path, text, reason);
}

bool Exists(const std::string& path) {
  engine::FileStore* store = Store();
  return store && store->Exists(path);
}

bool Remove(const std::string& path) {
  engine::FileStore* store = Store();
  return store && store->Remove(path);
}

}  // namespace WorldFiles
