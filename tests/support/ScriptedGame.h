#pragma once

// The real game as a child process, driven by a script in a data directory of
// its own: the tests that play the game the way a player would share this.

#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "platform/core/JsonValue.h"

class ScriptedGameTest : public ::testing::Test {
 protected:
  void SetUp() override {
    char pattern[] = "/tmp/brumora-game-XXXXXX";
    ASSERT_NE(::mkdtemp(pattern), nullptr);
    dir = pattern;
    Write("Settings.json", R"({"info_text_url": ""})");  // no download in these runs
  }
  void TearDown() override {
    // What a failed run left (screenshots, dumps, the log) stays for a look.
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
  std::string Errors() const { return Read("stderr.txt"); }

  // Starts `brumora --headless --seed N --data-dir DIR --script FILE` plus args
  // and returns its process id; in the script, $DIR/ is the data directory.
  pid_t StartGame(std::string script, const std::vector<std::string>& args = {}, int seed = 1) {
    for (size_t at; (at = script.find("$DIR/")) != std::string::npos;)
      script.replace(at, 5, dir + "/");
    Write("script.txt", script);
    // A relative data folder is given from the folder above it.
    const std::filesystem::path data(dir);
    const std::string dataArg = relative_data_dir ? data.filename().string() : dir;
    std::vector<std::string> argv = {BRUMORA_BINARY, "--seed",   std::to_string(seed),
                                     "--data-dir",   dataArg,    "--script", Path("script.txt")};
    if (headless) argv.insert(argv.begin() + 1, "--headless");
    argv.insert(argv.end(), args.begin(), args.end());
    const std::string errors = Path("stderr.txt");
    const pid_t pid = ::fork();
    if (pid == 0) {
      std::vector<char*> raw;
      for (auto& a : argv) raw.push_back(a.data());
      raw.push_back(nullptr);
      ::setenv("BRUMORA_ASSETS", BRUMORA_TEST_ASSETS, 1);
      ::setenv("SDL_VIDEODRIVER", "dummy", 1);
      ::setenv("SDL_RENDER_DRIVER", "software", 1);
      ::setenv("SDL_AUDIODRIVER", "dummy", 1);
      for (const auto& [name, value] : env) {
        if (value)
          ::setenv(name.c_str(), value->c_str(), 1);
        else
          ::unsetenv(name.c_str());
      }
      if (!::freopen(errors.c_str(), "w", stderr)) ::_exit(126);
      if (relative_data_dir && ::chdir(data.parent_path().c_str()) != 0) ::_exit(125);
      if (file_size_limit) {
        const rlimit limit{*file_size_limit, *file_size_limit};
        if (::setrlimit(RLIMIT_FSIZE, &limit) != 0) ::_exit(124);
      }
      ::execv(raw[0], raw.data());
      ::_exit(127);
    }
    return pid;
  }

  // The same, waiting for the end; returns the exit code.
  int RunGame(const std::string& script, const std::vector<std::string>& args = {}, int seed = 1) {
    int status = 0;
    ::waitpid(StartGame(script, args, seed), &status, 0);
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  }

  // Runs the game on a new world of that name, as its create-world window would.
  int RunOnNewWorld(const std::string& world, const std::string& script, int seed = 1) {
    return RunGame(script, {"--new-world", world}, seed);
  }

  engine::JsonValue Dump(const std::string& name) {
    auto parsed = engine::ParseJson(Read(name));
    auto* value = std::get_if<engine::JsonValue>(&parsed);
    EXPECT_TRUE(value) << name << ": " << Read(name);
    return value ? *value : engine::JsonValue();
  }
  float Number(const engine::JsonValue& dump, const std::string& path) {
    const auto v = dump.AtPath(path);
    EXPECT_TRUE(v && v->IsNumber()) << path;
    return v && v->IsNumber() ? float(v->AsNumber()) : -1e9f;
  }

  std::string dir;
  // How the next runs start: the data folder given relative to the working
  // folder, and a limit on the size of any file the game writes.
  bool relative_data_dir = false;
  std::optional<rlim_t> file_size_limit;
  // Off: the game opens its window (on the dummy video driver unless env says
  // otherwise); a script then ends with quit.
  bool headless = true;
  // Changes to the game's environment; no value unsets the variable.
  std::vector<std::pair<std::string, std::optional<std::string>>> env;
};
