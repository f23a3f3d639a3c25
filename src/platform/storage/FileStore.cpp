/*
 * Reads, replaces, moves and removes files under one data folder, built so that an interrupted
 * save leaves the old file whole. WriteAtomic writes a temporary beside the target, syncs it,
 * renames it over the target and then syncs the folder. A save cut short can leave its temporary
 * behind, and RemoveLeftoverTemporaries recognises those by name. Paths go through PathOf first,
 * and failures are reported from errno, so the text must be taken before another system call
 * changes it.
 */
#include "platform/storage/FileStore.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <system_error>
#include <utility>

#include "platform/core/Log.h"

namespace engine {
namespace {

// Temporaries are "." + target name + "." + six random characters + this.
constexpr std::string_view kTempSuffix = ".partial";
// Has to match the six X characters that mkstemps fills in; IsLeftoverName counts back by the same
// number.
constexpr size_t kRandomPart = 6;

std::string Why() {
  return std::strerror(errno);
}

// "/a/b" gives "/a", "/b" gives "/", and a bare "b" gives "." for the working folder.
std::string Folder(const std::string& path) {
  const size_t slash = path.rfind('/');
  if (slash == std::string::npos) return ".";
  if (slash == 0) return "/";
  return path.substr(0, slash);
}

std::string BaseName(const std::string& path) {
  const size_t slash = path.rfind('/');
  return slash == std::string::npos ? path : path.substr(slash + 1);
}

bool WriteAll(int fd, std::string_view text) {
  const char* p = text.data();
  size_t left = text.size();
  while (left > 0) {
    // One write may take only part of the data, so the loop moves on by what was accepted. A
    // signal before any byte went out is simply retried.
    const ssize_t n = ::write(fd, p, left);
    if (n < 0) {
      if (errno == EINTR) continue;
      return false;
    }
    if (n == 0) {
      // Writing nothing sets no errno, and the caller builds its message from it.
      errno = EIO;
      return false;
    }
    p += n;
    left -= size_t(n);
  }
  return true;
}

bool SyncFd(int fd) {
  while (::fsync(fd) != 0) {
    if (errno != EINTR) return false;
  }
  return true;
}

// Makes a rename inside the folder survive a power cut. Filesystems that
// cannot sync a folder say EINVAL; there the rename is as durable as it gets.
bool SyncFolder(const std::string& folder, std::string& why) {
  const int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0) {
    why = "cannot open the folder to sync it: " + Why();
    return false;
  }
  bool ok = SyncFd(fd);
  if (!ok && (errno == EINVAL || errno == ENOTSUP)) ok = true;
  // The reason is read before the close below, which may overwrite errno.
  if (!ok) why = "cannot sync the folder: " + Why();
  ::close(fd);
  return ok;
}

bool IsLeftoverName(std::string_view name) {
  // The shortest match has 17 characters, as in ".a.Ab3xYz.partial": two dots, one letter of the
  // target's name, six random characters and the suffix. There the second dot is found at 17 - 8 -
  // 6 - 1 = 2.
  if (name.size() < 1 + 1 + 1 + kRandomPart + kTempSuffix.size()) return false;
  if (name.front() != '.') return false;
  if (name.substr(name.size() - kTempSuffix.size()) != kTempSuffix) return false;
  const size_t dot = name.size() - kTempSuffix.size() - kRandomPart - 1;
  return name[dot] == '.';
}

}  // namespace

FileStore::FileStore(std::string dataDir) : dataDir_(std::move(dataDir)) {
  // Absolute, so a path built from dataDir() names the same file when it
  // comes back here (a relative folder would be joined twice).
  if (!dataDir_.empty()) {
    std::error_code ec;
    const std::filesystem::path absolute = std::filesystem::absolute(dataDir_, ec);
    // From the working folder /game, "./saves/" becomes "/game/saves/", and the loop below drops
    // the last slash. If the lookup fails, the folder stays as given.
    if (!ec) dataDir_ = absolute.lexically_normal().string();
  }
  while (dataDir_.size() > 1 && dataDir_.back() == '/') dataDir_.pop_back();
}

std::string FileStore::PathOf(std::string_view path) const {
  // An absolute path passes unchanged, so a full path that came from here can be handed back in.
  // Others are joined: "a.json" under "/d" becomes "/d/a.json".
  if (!path.empty() && path.front() == '/') return std::string(path);
  if (dataDir_.empty()) return std::string(path);
  return dataDir_ + "/" + std::string(path);
}

std::optional<std::string> FileStore::ReadText(std::string_view path, std::string* error) const {
  const std::string full = PathOf(path);
  const int fd = ::open(full.c_str(), O_RDONLY | O_CLOEXEC);
  if (fd < 0) {
    if (error) *error = "cannot open " + full + ": " + Why();
    return std::nullopt;
  }
  struct stat st {};
  // Opening a folder for reading succeeds on POSIX systems, so it has to be ruled out here to give
  // a clear message.
  if (::fstat(fd, &st) == 0 && S_ISDIR(st.st_mode)) {
    ::close(fd);
    if (error) *error = full + " is a folder";
    return std::nullopt;
  }
  std::string text;
  // The size is only a hint to save reallocations; the loop reads until the end, even if the file
  // grows or reports size 0. An empty file gives an empty string, not nullopt.
  if (st.st_size > 0) text.reserve(size_t(st.st_size));
  char buffer[64 * 1024];
  while (true) {
    const ssize_t n = ::read(fd, buffer, sizeof buffer);
    if (n < 0) {
      if (errno == EINTR) continue;
      if (error) *error = "cannot read " + full + ": " + Why();
      ::close(fd);
      return std::nullopt;
    }
    if (n == 0) break;
    text.append(buffer, size_t(n));
  }
  ::close(fd);
  return text;
}

bool FileStore::Exists(std::string_view path) const {
  struct stat st {};
  // True for regular files only, reached through links too; a folder or any failed lookup counts
  // as absent.
  return ::stat(PathOf(path).c_str(), &st) == 0 && S_ISREG(st.st_mode);
}

bool FileStore::Remove(std::string_view path) const {
  const std::string full = PathOf(path);
  // A file that is already gone counts as removed, so calling this twice is fine.
  if (::unlink(full.c_str()) == 0 || errno == ENOENT) return true;
  Log::Warning("cannot remove ", full, ": ", Why());
  return false;
}

bool FileStore::WriteAtomic(std::string_view path, std::string_view text,
                            std::string* reason) const {
  const std::string target = PathOf(path);
  const std::string folder = Folder(target);
  // In the target's own folder, because rename cannot cross filesystems. "save.json" becomes
  // ".save.json." plus six random characters plus ".partial".
  std::string temp = folder + "/." + BaseName(target) + "." + std::string(kRandomPart, 'X') +
                     std::string(kTempSuffix);
  auto fail = [&](const std::string& step, int fd) {
    // Saved first, as the close and unlink that follow may change errno. Pass -1 for fd when there
    // is nothing left to close.
    const int code = errno;
    if (fd >= 0) ::close(fd);
    ::unlink(temp.c_str());
    if (reason) *reason = std::strerror(code);
    Log::Error("cannot save ", target, ": ", step, ": ", std::strerror(code),
               "; the previous file is kept");
    return false;
  };

  const int fd = ::mkstemps(temp.data(), int(kTempSuffix.size()));
  if (fd < 0) return fail("cannot create a file in " + folder, -1);
  // mkstemp makes the file private; keep the mode of the file it replaces.
  struct stat st {};
  // The mask drops the file type bits, so 0100600 gives 0600. A new file gets 0644, and fchmod
  // applies that without the umask.
  const mode_t mode = ::stat(target.c_str(), &st) == 0 ? (st.st_mode & 07777) : 0644;
  ::fchmod(fd, mode);
  if (!WriteAll(fd, text)) return fail("write failed", fd);
  // The data must reach the disk before the rename; otherwise a power cut could leave the target's
  // name on an empty or partial file.
  if (!SyncFd(fd)) return fail("sync failed", fd);
  // Some filesystems report a failed write only on close. The descriptor is given up either way,
  // so fail gets -1.
  if (::close(fd) != 0) return fail("close failed", -1);
  // Swaps the file in one step: a reader opening the target finds either the old content or the
  // new, never a mix.
  if (::rename(temp.c_str(), target.c_str()) != 0) return fail("rename failed", -1);

  // From here on, false no longer means that the old content is still there.
  std::string why;
  if (!SyncFolder(folder, why)) {
    // The new file is in place but may not survive a power cut.
    if (reason) *reason = why;
    Log::Error("saved ", target, " but ", why);
    return false;
  }
  return true;
}

std::string FileStore::MoveAside(std::string_view path, std::string_view suffix) const {
  const std::string from = PathOf(path);
  const std::string stem = from + std::string(suffix);
  for (int n = 0; n < 1000; ++n) {
    const std::string to = n == 0 ? stem : stem + "." + std::to_string(n);
    struct stat st {};
    // rename would silently replace an existing file, so taken names are skipped: with suffix
    // ".bad", "a.json.bad" comes first, then "a.json.bad.1". lstat also sees a link whose target
    // is missing.
    if (::lstat(to.c_str(), &st) == 0) continue;
    if (::rename(from.c_str(), to.c_str()) != 0) {
      Log::Error("cannot move ", from, " to ", to, ": ", Why());
      return "";
    }
    std::string why;
    // The move has already happened, so a failed sync is only a warning and the new path is still
    // returned.
    if (!SyncFolder(Folder(to), why)) Log::Warning("moved ", from, " to ", to, " but ", why);
    return to;
  }
  Log::Error("cannot move ", from, " aside: every name up to ", stem, ".999 is taken");
  return "";
}

// Looks only at the data folder itself, not at folders inside it. Run it while no save is under
// way, since a temporary still being written has the same kind of name.
int FileStore::RemoveLeftoverTemporaries() const {
  DIR* dir = ::opendir(dataDir_.empty() ? "." : dataDir_.c_str());
  if (!dir) return 0;
  int removed = 0;
  while (dirent* entry = ::readdir(dir)) {
    if (!IsLeftoverName(entry->d_name)) continue;
    // Removes relative to the open folder, so no path has to be joined; entries that cannot be
    // removed are just not counted.
    if (::unlinkat(::dirfd(dir), entry->d_name, 0) == 0) ++removed;
  }
  ::closedir(dir);
  if (removed > 0)
    Log::Info("removed ", removed, " unfinished temporary files of interrupted saves in ",
              dataDir_);
  return removed;
}

}  // namespace engine
