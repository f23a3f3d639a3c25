/*
 * Checks that each analytics event is appended to analytics.jsonl in the given folder as one JSON
 * object on its own line, and that a failed write is returned as false and logged. The tests read
 * the file back, once as plain text and once parsed, and look in the shared log for the messages.
 */
#include "platform/analytics/LocalAnalytics.h"

#include <gtest/gtest.h>
#include <stdlib.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "platform/core/JsonValue.h"
#include "platform/core/Log.h"

using namespace engine;

namespace {

std::vector<std::string> Lines(const std::string& path) {
  std::ifstream in(path);
  std::vector<std::string> lines;
  for (std::string line; std::getline(in, line);) lines.push_back(line);
  return lines;
}

struct Folder {
  Folder() {
    // mkdtemp replaces the X's in place and returns the same buffer, so the pattern must be a
    // writable string; path takes its copy before the pattern goes.
    std::string pattern = (std::filesystem::temp_directory_path() / "brumora-ana-XXXXXX").string();
    path = mkdtemp(pattern.data());
  }
  ~Folder() { std::filesystem::remove_all(path); }
  std::string path;
};

}  // namespace

TEST(LocalAnalyticsTest, EachEventIsOneJsonLineWithItsValuesInOrder) {
  Folder dir;
  {  // a line cut short by an earlier crash
    // The temporary stream closes at the end of this statement, so the fragment, which has no
    // newline, is on disk before the analytics start.
    std::ofstream(dir.path + "/analytics.jsonl") << "{\"event\":\"Blo";
  }
  LocalAnalytics analytics(dir.path);
  // The log is shared by the whole process; only what is added from here on is examined below.
  const size_t logStart = Log::Recent().size();
  ASSERT_TRUE(
      analytics.SendEvent("Block information", {{"Block destroyed", 12}, {"Block builded", 0}}));
  // Quotes and a non-ASCII sign must be escaped or kept, the smallest int must survive, and z
  // before a shows that the values are not sorted.
  ASSERT_TRUE(analytics.SendEvent("Block \"info\" ✓", {{"z", -2147483647 - 1}, {"a", 7}}));

  const std::vector<std::string> lines = Lines(dir.path + "/analytics.jsonl");
  // The fragment plus two events: the first event began a new line instead of being glued to the
  // broken one.
  ASSERT_EQ(lines.size(), 3u);
  EXPECT_EQ(lines[1],
            "{\"event\":\"Block information\",\"values\":{\"Block destroyed\":12,"
            "\"Block builded\":0}}");
  const JsonValue second = std::get<JsonValue>(ParseJson(lines[2]));
  EXPECT_EQ(second.Find("event")->AsString(), "Block \"info\" ✓");
  const JsonValue::Object& values = second.Find("values")->AsObject();
  ASSERT_EQ(values.size(), 2u);
  EXPECT_EQ(values[0].first, "z");
  EXPECT_EQ(values[0].second.AsInt(), -2147483647 - 1);
  EXPECT_EQ(values[1].first, "a");

  // The log says once where the events go and that none leave the device.
  const std::string log = Log::Recent().substr(logStart);
  const size_t first = log.find("no analytics service");
  ASSERT_NE(first, std::string::npos);
  EXPECT_EQ(log.find("no analytics service", first + 1), std::string::npos);
}

TEST(LocalAnalyticsTest, AFailedWriteIsReportedNotHidden) {
  Log::SetEchoToStderr(false);
  LocalAnalytics analytics("/nonexistent-brumora-folder");
  EXPECT_FALSE(analytics.SendEvent("Block information", {{"Block destroyed", 1}}));
  EXPECT_NE(Log::Recent().find("cannot open /nonexistent-brumora-folder/analytics.jsonl"),
            std::string::npos);
  Log::SetEchoToStderr(true);
}
