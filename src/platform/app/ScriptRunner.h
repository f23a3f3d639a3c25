#pragma once

#include <optional>
#include <string>
#include <vector>

#include "platform/core/JsonValue.h"
#include "platform/core/Math.h"

namespace engine {

// What a script drives: the running game. Methods return "" on success, or the
// problem; kNotAvailable when the subsystem behind a command is not there.
class ScriptHost {
 public:
  static constexpr const char* kNotAvailable = "not available yet";
  virtual ~ScriptHost() = default;
  virtual void RunFrames(int frames) = 0;
  virtual double GameTime() const = 0;
  virtual bool QuitRequested() const = 0;
  // The current scene has run its first frame, so its components have set
  // themselves up (the game scene has applied its world).
  virtual bool SceneReady() const { return true; }
  virtual std::string PointerDown(Vector2 screen) = 0;
  virtual std::string PointerMove(Vector2 screen) = 0;
  virtual std::string PointerUp() = 0;
  virtual std::string WorldToScreen(Vector2 world, Vector2& screen) = 0;
  virtual std::string Key(const std::string& name, bool down) = 0;
  // Screen centre of the index-th active interface element named so / reading text.
  virtual std::string FindElement(const std::string& name, int index, Vector2& centre) = 0;
  virtual std::string FindElementByText(const std::string& text, int index, Vector2& centre) = 0;
  virtual std::string TypeText(const std::string& text) = 0;
  virtual std::string Pause(bool paused) = 0;
  virtual std::string Quit() = 0;
  virtual std::string Screenshot(const std::string& file) = 0;
  virtual JsonValue Dump() = 0;
};

struct ScriptLine {
  int number = 0;
  std::vector<std::string> words;
};

// Splits a script into commands: one per line, '#' starts a comment, words split
// on spaces, a double-quoted word may hold spaces. Nullopt on an unclosed quote.
std::optional<std::vector<ScriptLine>> ParseScript(const std::string& text, std::string& error);

// Runs a script against the host. Every command but `frames` and `wait` first
// lets a scene that has not run a frame yet run one, so it acts on the scene
// as the player would find it. Exit codes: 0 done, 2 a malformed, unknown or
// unavailable command (line number on stderr), 3 a failed expectation.
class ScriptRunner {
 public:
  explicit ScriptRunner(ScriptHost& host) : host_(host) {}
  int Run(const std::vector<ScriptLine>& lines);
  const std::string& message() const { return message_; }

 private:
  int RunLine(const ScriptLine& line);
  int Fail(const ScriptLine& line, int code, const std::string& problem);

  ScriptHost& host_;
  std::string message_;
};

// The comparison of `expect`: the dump value at a path against a script word.
bool CompareDumpValue(const std::optional<JsonValue>& actual, const std::string& op,
                      const std::string& expected, std::string& problem);

}  // namespace engine
