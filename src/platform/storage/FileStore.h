#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace engine {

// Whole-file access to the game's data directory, which it holds as an
// absolute path. Relative paths are taken inside the directory, absolute ones
// as they are. Writes replace a file
// atomically and durably: after a crash, a kill or a power cut the file holds
// either the old text or the new one, never a part of either.
class FileStore {
 public:
  explicit FileStore(std::string dataDir);
  ~FileStore() {
    if (current_ == this) current_ = nullptr;
  }

  const std::string& dataDir() const { return dataDir_; }
  std::string PathOf(std::string_view path) const;

  // The whole file, or nullopt when it cannot be read (error says why).
  std::optional<std::string> ReadText(std::string_view path, std::string* error = nullptr) const;
  bool Exists(std::string_view path) const;
  // True when the file is gone afterwards (also when it never existed).
  bool Remove(std::string_view path) const;

  // Writes a temporary file beside the target, syncs it, renames it over the
  // target and syncs the folder. On failure logs why, puts the system's
  // reason ("No space left on device") in `reason`, removes the temporary and
  // leaves the old file untouched.
  bool WriteAtomic(std::string_view path, std::string_view text,
                   std::string* reason = nullptr) const;

  // Renames a file to path + suffix, or path + suffix + ".1", ".2", ... when
  // that name is taken, so an earlier copy is never replaced. Returns the new
  // full path, or "" on failure (logged).
  std::string MoveAside(std::string_view path, std::string_view suffix) const;

  // Deletes temporaries that interrupted writes left in the data directory.
  // Call once at start, before anything writes. Returns how many went.
  int RemoveLeftoverTemporaries() const;

  // The store the app made for its data directory, if any.
  static FileStore* Current() { return current_; }
  static void SetCurrent(FileStore* store) { current_ = store; }

 private:
  std::string dataDir_;
  static inline FileStore* current_ = nullptr;
};

}  // namespace engine
