/*
 * Feeds arbitrary text to the game's readers and reports what went wrong, with an empty string
 * meaning the text holds up. The world, world list and legacy checks work in memory, reading and
 * writing through a shared round-trip helper. The preference and scene checks need real files, so
 * they take an emptied scratch directory and make stores on it current for the length of the
 * check. UseGameAssets must have run before the checks that use assets or the legacy catalogue.
 */
#include "FuzzChecks.h"

#include <stdlib.h>

#include <filesystem>
#include <memory>
#include <optional>

#include "data/GameDatabase.h"
#include "platform/app/FrameRunner.h"
#include "platform/core/Log.h"
#include "platform/core/Resources.h"
#include "platform/core/Scene.h"
#include "platform/core/SceneFile.h"
#include "platform/core/Time.h"
#include "platform/input/Input.h"
#include "platform/storage/FileStore.h"
#include "platform/storage/PreferenceStore.h"
#include "data/GameSettings.h"
#include "world/LegacyWorldFormat.h"
#include "world/OldJsonTranslator.h"
#include "world/WorldFiles.h"
#include "world/WorldFormat.h"

namespace fuzz {
namespace {

// A data directory of the checks' own, emptied before each text; in memory
// where the system has such a folder, since every save syncs to disk.
class ScratchDir {
 public:
  ScratchDir() {
    std::error_code ec;
    const bool shm = std::filesystem::is_directory("/dev/shm", ec);
    // mkdtemp overwrites the six X characters in place, so the pattern has to be a writable string
    // of our own. path_ is set only on success and otherwise stays empty.
    std::string pattern =
        (shm ? std::filesystem::path("/dev/shm") : std::filesystem::temp_directory_path()) /
        "brumora-fuzz-XXXXXX";
    if (::mkdtemp(pattern.data())) path_ = pattern;
  }
  ~ScratchDir() {
    std::error_code ec;
    // An empty path_ means no directory was made, so there is nothing to remove.
    if (!path_.empty()) std::filesystem::remove_all(path_, ec);
  }
  const std::string& Fresh() const {
    std::error_code ec;
    for (const auto& entry : std::filesystem::directory_iterator(path_, ec))
      std::filesystem::remove_all(entry.path(), ec);
    return path_;
  }

 private:
  std::string path_;
};

const std::string& FreshDataDir() {
  // One directory serves every check in the process; only its contents are cleared between texts.
  static ScratchDir dir;
  return dir.Fresh();
}

// The file and preference stores of a data directory, current while it lives.
class DataDir {
 public:
  explicit DataDir(const std::string& dir) : files_(dir) { engine::FileStore::SetCurrent(&files_); }
  // The current pointers are cleared before the members they point to are destroyed. The members
  // then go in reverse order, so the preferences, built on files_, go before it.
  ~DataDir() {
    engine::PreferenceStore::SetCurrent(nullptr);
    engine::FileStore::SetCurrent(nullptr);
  }
  engine::FileStore& files() { return files_; }
  engine::PreferenceStore& OpenPreferences() {
    // emplace destroys the former store and builds a new one on the same files. A second call
    // therefore starts from what is on disk, and callers must use the reference it returns.
    prefs_.emplace(files_);
    engine::PreferenceStore::SetCurrent(&*prefs_);
    return *prefs_;
  }

 private:
  engine::FileStore files_;
  std::optional<engine::PreferenceStore> prefs_;
};

// Compares the first and second written forms, not the input with its written form, so a text
// whose layout differs from the writer's still passes. Text T is read and written as W1, W1 is
// read and written as W2, and W1 must equal W2. A T that is refused or reads as nothing passes at
// once, but W1 may do neither.
template <class Record>
std::string CheckRoundTrip(std::string_view text, ReadResult<Record> (*read)(std::string_view),
                           std::string (*write)(const Record&)) {
  const ReadResult<Record> first = read(text);
  if (!first.ok() || !first.record) return "";
  const std::string written = write(*first.record);
  const ReadResult<Record> second = read(written);
  if (!second.ok()) return "its written form does not read: " + second.error->ToString();
  if (!second.record) return "its written form reads as nothing";
  const std::string again = write(*second.record);
  if (again != written) return "written again it differs:\n" + written + "\n" + again;
  return "";
}

// Returns the tail of a sentence, such as "reads as nothing", which callers put after their own
// subject. Unlike the round trip it counts a refused text as a problem, and it names just the
// first missing member.
std::string CompleteWorld(const std::string& text) {
  const ReadResult<New_WorldJSON> world = ReadWorld(text);
  if (!world.ok()) return "does not read: " + world.error->ToString();
  if (!world.record) return "reads as nothing";
  if (auto missing = MissingWorldMembers(*world.record); !missing.empty())
    return "lacks " + missing.front();
  return "";
}

}  // namespace

const std::vector<Target>& Targets() {
  static const std::vector<Target> targets = {
      {"world_reader", &CheckWorldReader},
      {"world_list_reader", &CheckWorldListReader},
      {"preference_reader", &CheckPreferenceReader},
      {"legacy_translator", &CheckLegacyTranslator},
      {"game_scene", &CheckGameScene},
  };
  return targets;
}

// Returns null for an unknown name. The pointer stays good for the whole run, since the list is a
// static that is never changed.
const Target* FindTarget(std::string_view name) {
  for (const Target& t : Targets())
    if (name == t.name) return &t;
  return nullptr;
}

void UseGameAssets(const std::string& assetDir) {
  // Later calls do nothing, even with another assetDir.
  static bool done = false;
  if (done) return;
  done = true;
  engine::Log::SetEchoToStderr(false);
  engine::Resources::SetRoot(assetDir + "/resources");
  // The catalogue the legacy names are looked up in, as the menu holds it.
  static engine::Scene catalogue("Catalogue");
  catalogue.CreateEntity("GameDatabase")->AddComponent<GameDatabase>();
}

std::string CheckWorldReader(std::string_view text) {
  return CheckRoundTrip<New_WorldJSON>(text, &ReadWorld, &WriteWorld);
}

std::string CheckWorldListReader(std::string_view text) {
  return CheckRoundTrip<WorldJSONformList>(text, &ReadWorldList, &WriteWorldList);
}

// The store signals a refusal by moving the file away: if the name is gone after opening, the
// .broken copy must match the input byte for byte. Otherwise the preferences are saved, reopened
// from that file and saved again, and both saved texts must agree.
std::string CheckPreferenceReader(std::string_view text) {
  DataDir data(FreshDataDir());
  engine::FileStore& files = data.files();
  const std::string name(engine::PreferenceStore::kFileName);
  if (!files.WriteAtomic(name, text)) return "cannot write the preferences to read";
  engine::PreferenceStore* prefs = &data.OpenPreferences();
  if (!files.Exists(name)) {
    // Unreadable preferences go aside whole, never lost.
    if (files.ReadText(name + ".broken") != std::string(text))
      return "unreadable preferences were not kept as they were";
    return "";
  }
  if (!prefs->Save()) return "the preferences read cannot be saved";
  const std::string written = files.ReadText(name).value_or("");
  // Opening anew makes the second save depend on the file just written and not on values still in
  // memory.
  prefs = &data.OpenPreferences();
  if (!files.Exists(name)) return "the saved preferences do not read:\n" + written;
  if (!prefs->Save()) return "the preferences saved cannot be saved again";
  const std::string again = files.ReadText(name).value_or("");
  if (written != again) return "saved again they differ:\n" + written + "\n" + again;
  return "";
}

// Text the legacy reader refuses passes. Accepted text must survive its own round trip, and its
// translation must then be a complete world that round-trips in the new format.
std::string CheckLegacyTranslator(std::string_view text) {
  const ReadResult<WorldJSON_Old_Json> old = ReadLegacyWorld(text);
  if (!old.ok() || !old.record) return "";
  if (std::string problem =
          CheckRoundTrip<WorldJSON_Old_Json>(text, &ReadLegacyWorld, &WriteLegacyWorld);
      !problem.empty())
    return "legacy world: " + problem;
  const New_WorldJSON world = OldJsonTranslator::TranslateWorld(*old.record, "fuzzed world");
  const std::string written = WriteWorld(world);
  // This has to come before CheckWorldReader, which passes text it cannot read and so would let an
  // unreadable translation through.
  if (std::string problem = CompleteWorld(written); !problem.empty())
    return "the translated world " + problem + ":\n" + written;
  if (std::string problem = CheckWorldReader(written); !problem.empty())
    return "the translated world: " + problem;
  return "";
}

// Plays a short session on the text as world 0 and looks at the file left behind. The files and
// the chosen index must be in place before the scene loads.
std::string CheckGameScene(std::string_view text) {
  DataDir data(FreshDataDir());
  engine::FileStore& files = data.files();
  const std::string file = WorldFiles::WorldFileName(0);
  files.WriteAtomic("Settings.json", R"({"info_text_url": ""})");  // nothing from the network
  files.WriteAtomic(file, text);
  data.OpenPreferences().SetInt(WorldFiles::kWorldIndexKey, 0);
  // Settings, time and input live outside the scene, so they are reset here to keep one text's run
  // from affecting the next.
  GameSettings::Reload();
  engine::Time::Reset();
  engine::Input::Reset();
  std::string error;
  std::unique_ptr<engine::Scene> scene = engine::LoadScene("Brumora", error);
  if (!scene) return "the game scene does not load: " + error;
  engine::Scene::SetActive(scene.get());
  engine::FrameRunner frames;
  // Six frames of 0.05 make 0.3 seconds of play.
  for (int i = 0; i < 6; ++i) frames.Frame(scene.get(), 0.05f);
  scene->BroadcastQuit();  // the game saves as it ends
  // The scene goes while the data directory's stores are still current, as data is destroyed only
  // on return.
  scene.reset();
  engine::Scene::SetActive(nullptr);
  GameSettings::Reload();
  // The file is either left alone or holds a world the game can open again.
  const std::optional<std::string> after = files.ReadText(file);
  if (!after) return "the world file is gone";
  // An untouched file passes even if it is no world at all; only a file the game rewrote must be
  // complete.
  if (*after == text) return "";
  if (std::string problem = CompleteWorld(*after); !problem.empty())
    return "the game saved a world that " + problem + ":\n" + *after;
  return "";
}

}  // namespace fuzz
