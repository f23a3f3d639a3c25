#pragma once

#include <string>
#include <string_view>

#include "platform/core/JsonValue.h"

namespace engine {

class FileStore;

// The small key-value store that outlives worlds: prefs.json in the data
// directory, one JSON object mapping each key to an integer or a string.
// Nothing reaches the disk before Save().
class PreferenceStore {
 public:
  static constexpr std::string_view kFileName = "prefs.json";

  // Reads prefs.json. A file that does not parse as an object is logged and
  // moved aside to prefs.json.broken (never replaced); the store starts empty.
  explicit PreferenceStore(const FileStore& files);
  ~PreferenceStore() {
    if (current_ == this) current_ = nullptr;
  }

  int GetInt(std::string_view key, int fallback = 0) const;
  std::string GetString(std::string_view key, const std::string& fallback = "") const;
  void SetInt(std::string_view key, int value);
  void SetString(std::string_view key, std::string value);
  bool HasKey(std::string_view key) const;
  void DeleteKey(std::string_view key);

  // Writes every key atomically; false (logged) when the file could not be written.
  bool Save();

  static PreferenceStore* Current() { return current_; }
  static void SetCurrent(PreferenceStore* store) { current_ = store; }

 private:
  void Load();

  const FileStore& files_;
  JsonValue values_ = JsonValue::MakeObject();
  // Set when an unreadable file could not be moved aside: saving would lose it.
  bool mustNotOverwrite_ = false;
  static inline PreferenceStore* current_ = nullptr;
};

}  // namespace engine
