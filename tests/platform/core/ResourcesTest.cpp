/*
 * Checks how asset files are found, read and refused. Each test gets its own temporary folder with
 * two roots, of which "game" is set at the start and "extra" is added by the test that needs it.
 * The list of roots is shared by the whole program, so teardown sets the usual one again before
 * the folder is deleted.
 */
#include <gtest/gtest.h>
#include <stdlib.h>

#include <filesystem>
#include <fstream>

#include "platform/core/Resources.h"

using namespace engine;

namespace {

// Two asset roots in a temporary folder; the game's root comes back afterwards.
class ResourcesTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // mkdtemp writes the folder's real name over the X's, so this has to be a writable array, and
    // dir_ can be set only after the call.
    char pattern[] = "/tmp/brumora-resources-XXXXXX";
    ASSERT_NE(::mkdtemp(pattern), nullptr);
    dir_ = pattern;
    for (const char* root : {"game", "extra"})
      std::filesystem::create_directories(dir_ / root / "Data");
    Resources::SetRoot(Root("game"));
  }
  void TearDown() override {
    Resources::SetRoot(std::string(BRUMORA_TEST_ASSETS) + "/resources");
    std::filesystem::remove_all(dir_);
  }
  std::string Root(const std::string& name) const { return (dir_ / name).string(); }
  void Write(const std::string& file, const std::string& text) const {
    // The stream is a temporary, closed at the end of the statement, so the text is in the file
    // before a test reads it.
    std::ofstream(dir_ / file, std::ios::binary) << text;
  }

  std::filesystem::path dir_;
};

TEST_F(ResourcesTest, RootsInOrderThenExtensionsInOrder) {
  Write("game/Data/a.txt", "game a");
  Write("game/Data/b.json", "game b");
  Write("extra/Data/a.txt", "extra a");
  Write("extra/Data/c.txt", "extra c");
  Resources::AddRoot(Root("extra"));
  const std::pair<const char*, const char*> cases[] = {
      {"Data/a", "game a"},   // the first root wins
      {"Data/b", "game b"},   // the second extension, still in the first root
      {"Data/c", "extra c"},  // only in the added root
  };
  for (const auto& [path, text] : cases) {
    std::string error;
    auto asset = Resources::Read(path, {".txt", ".json"}, error);
    ASSERT_TRUE(asset) << path << ": " << error;
    EXPECT_EQ(asset->bytes, text) << path;
  }
  // The text assets see the added root too; a new single root forgets it.
  ASSERT_NE(Resources::Load<TextAsset>("Data/c"), nullptr);
  // Replaces the whole list of roots, so the file in "extra" is out of reach although it was
  // loaded a moment ago.
  Resources::SetRoot(Root("game"));
  std::string error;
  EXPECT_FALSE(Resources::Read("Data/c", {".txt"}, error));
}

TEST_F(ResourcesTest, MissingUnreadableAndOutsideAssetsAreNamed) {
  std::filesystem::create_directories(dir_ / "game/Data/folder.json");
  const std::pair<const char*, std::string> cases[] = {
      {"Data/none", "no file " + Root("game") + "/Data/none.json or .txt"},
      // A folder opens like a file and claims an endless size: refused, not read.
      {"Data/folder", "cannot read " + Root("game") + "/Data/folder.json"},
      {"../etc/passwd", "not an asset path: '../etc/passwd'"},
      {"/etc/passwd", "not an asset path: '/etc/passwd'"},
      {"", "not an asset path: ''"},
  };
  for (const auto& [path, problem] : cases) {
    std::string error;
    EXPECT_FALSE(Resources::Read(path, {".json", ".txt"}, error)) << path;
    EXPECT_EQ(error, problem) << path;
  }
  std::string error;
  // Here a missing file is no error: the result is empty and so is the message, where Read would
  // have named the file.
  EXPECT_FALSE(Resources::ReadIfPresent("Data/none", {".json"}, error));
  EXPECT_EQ(error, "");
  EXPECT_FALSE(Resources::ReadFile(Root("game") + "/Data/folder.json"));
}

TEST_F(ResourcesTest, ReadsTheFirstBytesOnly) {
  const std::string big(100000, 'x');
  Write("game/Data/big.txt", big);
  std::string error;
  // The last argument limits the bytes read, so 24 of the 100000 come back; without it, as below,
  // the whole file does.
  EXPECT_EQ(Resources::Read("Data/big", {".txt"}, error, 24)->bytes, big.substr(0, 24));
  EXPECT_EQ(Resources::Read("Data/big", {".txt"}, error)->bytes, big);
  EXPECT_EQ(*Resources::ReadFile(Root("game") + "/Data/big.txt", nullptr, 20000),
            big.substr(0, 20000));
}

}  // namespace
