/*
 * Turns world and world list records into JSON text and back, and checks such files from the
 * command of a caller that supplies output streams. Reading and writing go through the engine's
 * JSON reader and writer; the two public checks share CheckFile, which reads the file, parses it,
 * looks for absent members and only then prints. A check therefore writes to `out` only after
 * every test has passed.
 */
#include "world/WorldFormat.h"

#include <cerrno>
#include <cstdio>
#include <memory>
#include <ostream>
#include <system_error>

#include "platform/core/JsonWriter.h"

namespace {

// A null list counts as empty, so a partly filled record can be measured too.
template <class T>
std::size_t ListSize(const std::optional<std::vector<T>>& list) {
  return list ? list->size() : 0;
}

// Close to the written size for typical worlds, so the text is built without
// reallocating.
std::size_t EstimateWorldSize(const New_WorldJSON& world) {
  // Slots are nested inside chests, so they are summed separately from the chest count.
  std::size_t chest_slots = 0;
  if (world.chests) {
    for (const ChestJSON& chest : *world.chests) chest_slots += ListSize(chest.slots);
  }
  // A rough number of bytes per entry on a fixed base: a world with 1000 blocks and nothing else
  // gives 768 + 56000 = 56768.
  return 768 + ListSize(world.blocks) * 56 + ListSize(world.chests) * 64 + chest_slots * 32 +
         ListSize(world.furnaces) * 320 + ListSize(world.slots) * 32 +
         ListSize(world.droppedItems) * 96 + ListSize(world.liquids) * 160 +
         ListSize(world.mobs) * 80;
}

// On false, `problem` holds the cause and `text` may hold only part of the file.
bool ReadWholeFile(const std::filesystem::path& file, std::string& text, std::string& problem) {
  // The pointer closes the file on every return, and its deleter is not run when fopen gave null.
  std::unique_ptr<std::FILE, int (*)(std::FILE*)> stream(std::fopen(file.c_str(), "rb"),
                                                         &std::fclose);
  if (!stream) {
    problem = "cannot open: ";
    problem += std::generic_category().message(errno);
    return false;
  }
  text.clear();
  char buffer[1 << 16];
  for (;;) {
    const std::size_t n = std::fread(buffer, 1, sizeof buffer, stream.get());
    text.append(buffer, n);
    // A short read means either end of file or an error, and ferror after the loop tells them
    // apart. A file of exactly 65536 bytes takes a second read that returns 0.
    if (n < sizeof buffer) break;
  }
  if (std::ferror(stream.get())) {
    problem = "cannot read: ";
    problem += std::generic_category().message(errno);
    return false;
  }
  return true;
}

std::string JoinNames(const std::vector<std::string>& names) {
  std::string joined;
  for (const std::string& name : names) {
    if (!joined.empty()) joined += ", ";
    joined += name;
  }
  return joined;
}

// The three function pointers supply what differs between record kinds, so both follow the same
// order of tests and give the same exit codes.
template <class Record>
int CheckFile(const std::filesystem::path& file, std::ostream& out, std::ostream& err,
              const char* what, ReadResult<Record> (*read)(std::string_view),
              std::vector<std::string> (*missing)(const Record&),
              std::string (*write)(const Record&)) {
  const std::string name = file.string();
  std::string text;
  std::string problem;
  if (!ReadWholeFile(file, text, problem)) {
    err << name << ": " << problem << '\n';
    return 1;
  }
  const ReadResult<Record> result = read(text);
  // The error is tested before the record, because empty text yields neither and needs its own
  // message.
  if (!result.ok()) {
    err << name << ": " << result.error->ToString() << '\n';
    return 1;
  }
  if (!result.record) {
    err << name << ": the text is empty or null and holds no " << what << '\n';
    return 1;
  }
  const std::vector<std::string> absent = missing(*result.record);
  if (!absent.empty()) {
    err << name << ": the " << what << " lacks " << JoinNames(absent) << " (absent or null)\n";
    return 1;
  }
  // This prints the parsed record written anew, not the bytes of the file, so spacing in the input
  // does not carry over.
  out << write(*result.record);
  out.flush();
  return 0;
}

}  // namespace

std::string WriteWorld(const New_WorldJSON& world) {
  engine::JsonWriter writer(EstimateWorldSize(world));
  engine::WriteJson(writer, world);
  return writer.Take();
}

ReadResult<New_WorldJSON> ReadWorld(std::string_view text) {
  return engine::ReadJsonText<New_WorldJSON>(text);
}

// Three entries give a starting size of 64 + 3 * 96 = 352.
std::string WriteWorldList(const WorldJSONformList& list) {
  engine::JsonWriter writer(64 + ListSize(list.Worlds) * 96);
  engine::WriteJson(writer, list);
  return writer.Take();
}

ReadResult<WorldJSONformList> ReadWorldList(std::string_view text) {
  return engine::ReadJsonText<WorldJSONformList>(text);
}

// Only presence is tested: an empty list counts as there, and values are not examined.
std::vector<std::string> MissingWorldMembers(const New_WorldJSON& world) {
  std::vector<std::string> missing;
  if (!world.player) missing.emplace_back("player");
  // The day settings are looked at only when the settings exist, so absent settings are reported
  // once and not dereferenced.
  if (!world.settings)
    missing.emplace_back("settings");
  else if (!world.settings->day_settings)
    missing.emplace_back("settings.day_settings");
  if (!world.blocks) missing.emplace_back("blocks");
  if (!world.chests) missing.emplace_back("chests");
  if (!world.furnaces) missing.emplace_back("furnaces");
  if (!world.slots) missing.emplace_back("slots");
  if (!world.droppedItems) missing.emplace_back("droppedItems");
  if (!world.liquids) missing.emplace_back("liquids");
  if (!world.mobs) missing.emplace_back("mobs");
  return missing;
}

std::vector<std::string> MissingWorldListMembers(const WorldJSONformList& list) {
  std::vector<std::string> missing;
  if (!list.Worlds) missing.emplace_back("Worlds");
  return missing;
}

int CheckWorldFile(const std::filesystem::path& file, std::ostream& out, std::ostream& err) {
  return CheckFile<New_WorldJSON>(file, out, err, "world", &ReadWorld, &MissingWorldMembers,
                                  &WriteWorld);
}

int CheckWorldListFile(const std::filesystem::path& file, std::ostream& out, std::ostream& err) {
  return CheckFile<WorldJSONformList>(file, out, err, "world list", &ReadWorldList,
                                      &MissingWorldListMembers, &WriteWorldList);
}
