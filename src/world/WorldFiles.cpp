#include "world/WorldFiles.h"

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

std::optional<std::string> ReadText(const std::string& path, std::string& error) {
  engine::FileStore* store = Store();
  if (!store) {
    error = "no data directory";
    return std::nullopt;
  }
  return store->ReadText(path, &error);
}

bool WriteText(const std::string& path, const std::string& text) {
  engine::FileStore* store = Store();
  if (!store) {
    engine::Log::Error("cannot write ", path, ": no data directory");
    return false;
  }
  return store->WriteAtomic(path, text);
}

bool Exists(const std::string& path) {
  engine::FileStore* store = Store();
  return store && store->Exists(path);
}

}  // namespace WorldFiles
