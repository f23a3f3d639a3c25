/*
 * Turns each usage event into one JSON line and appends it to a file in the data directory. The
 * file is opened and closed within a single SendEvent call, so no descriptor is held between
 * events; a failure is logged and returned as false.
 */
#include "platform/analytics/LocalAnalytics.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

#include "platform/core/JsonValue.h"
#include "platform/core/Log.h"

namespace engine {

LocalAnalytics::LocalAnalytics(const std::string& dataDir)
    : path_(dataDir.empty() ? kFileName : dataDir + "/" + kFileName) {}

bool LocalAnalytics::SendEvent(const std::string& name, const Values& values) {
  if (!told_) {
    Log::Info("analytics: no analytics service in this build; events are kept in ", path_);
    told_ = true;
  }
  JsonValue record = JsonValue::MakeObject();
  record.Set("event", name);
  JsonValue& fields = record.Set("values", JsonValue::MakeObject());
  for (const auto& [key, value] : values) fields.Set(key, value);
  std::string line = record.Dump() + "\n";

  const int fd = ::open(path_.c_str(), O_RDWR | O_APPEND | O_CREAT | O_CLOEXEC, 0644);
  if (fd < 0) {
    Log::Error("analytics: cannot open ", path_, ": ", std::strerror(errno));
    return false;
  }
  // A line cut short earlier (a crash mid-write) must not swallow this one.
  struct stat st {};
  // Starts as a line break so that an empty file, or one that cannot be examined, gets no extra
  // break.
  char last = '\n';
  if (::fstat(fd, &st) == 0 && st.st_size > 0 && ::pread(fd, &last, 1, st.st_size - 1) == 1 &&
      last != '\n')
    line.insert(line.begin(), '\n');

  const char* p = line.data();
  size_t left = line.size();
  // A write may take fewer bytes than asked, so the loop goes on from the first unwritten byte; an
  // interrupted call is simply repeated.
  while (left > 0) {
    const ssize_t n = ::write(fd, p, left);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) {
      Log::Error("analytics: cannot write to ", path_, ": ", std::strerror(errno));
      ::close(fd);
      return false;
    }
    p += n;
    left -= size_t(n);
  }
  if (::close(fd) != 0) {
    Log::Error("analytics: cannot write to ", path_, ": ", std::strerror(errno));
    return false;
  }
  return true;
}

}  // namespace engine
