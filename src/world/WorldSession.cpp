/*
 * Keeps the text of a world as it was read in a file beside it, once per session.
 */
#include "world/WorldSession.h"

#include "world/WorldFiles.h"
#include "platform/core/Log.h"

bool WorldSession::WriteBackupIfOwed(const std::string& world_path, std::string* reason) {
  if (!original_text || backup_written) return true;
  std::string backup = world_path + ".backup";
  // A taken ".backup" leads to ".backup.1", then ".backup.2", so earlier backups are not
  // overwritten.
  for (int n = 1; WorldFiles::Exists(backup); ++n)
    backup = world_path + ".backup." + std::to_string(n);
  if (!WorldFiles::WriteText(backup, *original_text, reason)) {
    engine::Log::Error("cannot keep a backup of ", world_path, " at ", backup);
    return false;
  }
  engine::Log::Info("the world as it was read is kept in ", backup);
  backup_written = true;
  original_text.reset();
  return true;
}
