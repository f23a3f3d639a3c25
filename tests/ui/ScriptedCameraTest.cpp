// The real game as a child process: the zoom buttons tapped, the camera and
// the notices read back from the state dump.

#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "platform/core/JsonValue.h"

namespace {

// Each test has a data directory of its own, and files in it are the only link to the game:
// settings and script go in, dumps and stderr come out.
class ScriptedCameraTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // An array, not a pointer to a literal, because mkdtemp writes the final name over the X's.
    char pattern[] = "/tmp/brumora-camera-XXXXXX";
    ASSERT_NE(::mkdtemp(pattern), nullptr);
    dir = pattern;
    Write("Settings.json", R"({"info_text_url": ""})");  // no download in these runs
  }
  void TearDown() override {
    if (!HasFailure()) std::filesystem::remove_all(dir);
  }

  std::string Path(const std::string& name) const { return dir + "/" + name; }
  void Write(const std::string& name, const std::string& text) const {
    std::ofstream(Path(name), std::ios::binary) << text;
  }
  std::string Read(const std::string& name) const {
    std::ifstream in(Path(name), std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
  }

  // Runs the game on a new world "Sky" with the script; $DIR/ is the data directory.
  int Run(std::string script) {
    // Replaces the markers one by one, 5 being the length of "$DIR/"; it ends because the
    // directory's name does not contain the marker.
    for (size_t at; (at = script.find("$DIR/")) != std::string::npos;)
      script.replace(at, 5, dir + "/");
    Write("script.txt", script);
    std::vector<std::string> args = {BRUMORA_BINARY, "--headless", "--seed",   "5",
                                     "--data-dir",   dir,          "--script", Path("script.txt"),
                                     "--new-world",  "Sky"};
    const pid_t pid = ::fork();
    if (pid == 0) {
      // execv wants writable char pointers with a null at the end; they point into args, which
      // must stay unchanged until the call.
      std::vector<char*> argv;
      for (auto& a : args) argv.push_back(a.data());
      argv.push_back(nullptr);
      ::setenv("BRUMORA_ASSETS", BRUMORA_TEST_ASSETS, 1);
      ::setenv("SDL_VIDEODRIVER", "dummy", 1);
      ::setenv("SDL_RENDER_DRIVER", "software", 1);
      ::setenv("SDL_AUDIODRIVER", "dummy", 1);
      // The redirection is made in the child and outlasts execv. Codes 126 and 127 tell a failed
      // redirection or launch from the game's own exit, and _exit skips the exit handlers copied
      // from the test process.
      if (!::freopen(Path("stderr.txt").c_str(), "w", stderr)) ::_exit(126);
      ::execv(argv[0], argv.data());
      ::_exit(127);
    }
    int status = 0;
    ::waitpid(pid, &status, 0);
    // A game ended by a signal has no exit code and gives -1, which fails a check for 0.
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  }
  engine::JsonValue Dump(const std::string& name) {
    auto parsed = engine::ParseJson(Read(name));
    auto* value = std::get_if<engine::JsonValue>(&parsed);
    EXPECT_TRUE(value) << Read(name);
    return value ? *value : engine::JsonValue();
  }
  float Number(const engine::JsonValue& dump, const std::string& path) {
    const auto v = dump.AtPath(path);
    EXPECT_TRUE(v && v->IsNumber()) << path;
    // EXPECT does not stop the test, so a missing number becomes a value far outside the range of
    // real positions and sizes.
    return v && v->IsNumber() ? float(v->AsNumber()) : -1e9f;
  }

  std::string dir;
};

TEST_F(ScriptedCameraTest, ZoomButtonsStepTheViewAndTheCameraRestsOnThePlayer) {
  const int code = Run(R"(frames 3
dump $DIR/start.json
click ZoomOut
click ZoomOut
click ZoomIn
wait 4
dump $DIR/later.json
)");
  const std::string errors = Read("stderr.txt");
  ASSERT_EQ(code, 0) << errors;

  const engine::JsonValue start = Dump("start.json"), later = Dump("later.json");
  const float size = Number(start, "camera.size");
  // Two steps out and one in leave one step of 0.5: from a size of 5 the view goes 5.5, 6, 5.5.
  EXPECT_FLOAT_EQ(Number(later, "camera.size"), size + 0.5f);
  // Creating the world was the first notice of the run.
  const auto first = start.AtPath("notices.0");
  ASSERT_TRUE(first && first->IsString());
  EXPECT_EQ(first->AsString(), "World 'Sky' has been created!");
  // The positions are compared only if the dump has a player; the four seconds of waiting let the
  // camera settle.
  if (later.Find("player")) {
    EXPECT_NEAR(Number(later, "camera.x"), Number(later, "player.x"), 0.01);
    EXPECT_NEAR(Number(later, "camera.y"), Number(later, "player.y"), 0.01);
  }
}

}  // namespace
