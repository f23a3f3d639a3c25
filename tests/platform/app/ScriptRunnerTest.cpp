/*
 * Runs small text scripts against a fake game and checks the calls it receives, the exit code and
 * the message. ParseScript turns the text into numbered lines of words, and ScriptRunner carries
 * them out through the ScriptHost interface, whose Dump supplies the state that expect lines
 * compare with. A run ends with 0 when all went well, 2 for a line that could not be carried out
 * and 3 for an expectation that did not hold. The last test covers the command line options.
 */
#include <gtest/gtest.h>

#include "platform/app/AppOptions.h"
#include "platform/app/Automation.h"
#include "platform/app/ScriptRunner.h"

using namespace engine;

namespace {

// Records what a script asks of the game.
class FakeHost : public ScriptHost {
 public:
  std::vector<std::string> calls;
  double time = 0;
  int frames = 0;
  bool quit = false;
  int framesUntilReady = 0;  // a fresh scene is ready once it has run this many
  JsonValue state = JsonValue::MakeObject();

  // Each frame lasts a quarter of a second, so "wait 1" takes four of them. framesUntilReady may
  // drop below zero, which still counts as ready.
  void RunFrames(int n) override {
    frames += n;
    time += n * 0.25;
    framesUntilReady -= n;
  }
  bool SceneReady() const override { return framesUntilReady <= 0; }
  double GameTime() const override { return time; }
  bool QuitRequested() const override { return quit; }
  // The host's commands answer with an empty string for success; other text is the reason for
  // failure, which the runner puts in its message.
  std::string PointerDown(Vector2 p) override { return Call("down", p); }
  std::string PointerMove(Vector2 p) override { return Call("move", p); }
  std::string PointerUp() override { return Call("up", {}); }
  // A plain scale of ten makes the conversion visible: "world-down 1.5 2" must arrive as a press
  // at 15,20.
  std::string WorldToScreen(Vector2 w, Vector2& s) override {
    s = {w.x * 10, w.y * 10};
    return "";
  }
  std::string Key(const std::string& k, bool d) override {
    calls.push_back(k + (d ? "+" : "-"));
    return "";
  }
  // The centre encodes what was asked for, the name's length and the index, so the recorded calls
  // tell which element was hit: "Slot" with index 3 gives 4,3.
  std::string FindElement(const std::string& name, int index, Vector2& c) override {
    if (name == "Missing") return "no active interface element 'Missing'";
    c = {float(name.size()), float(index)};
    return "";
  }
  std::string FindElementByText(const std::string&, int, Vector2&) override {
    return kNotAvailable;
  }
  std::string TypeText(const std::string& t) override {
    calls.push_back("type:" + t);
    return "";
  }
  std::string Pause(bool p) override {
    calls.push_back(p ? "pause" : "resume");
    return "";
  }
  std::string Quit() override {
    quit = true;
    return "";
  }
  std::string Screenshot(const std::string&) override { return ""; }
  JsonValue Dump() override { return state; }

 private:
  // Coordinates are cut to whole numbers to keep the expected strings short; a release has no
  // position and is recorded as "up 0,0".
  std::string Call(const char* what, Vector2 p) {
    calls.push_back(std::string(what) + " " + std::to_string(int(p.x)) + "," +
                    std::to_string(int(p.y)));
    return "";
  }
};

// Returns -1 when the text does not even parse, which keeps that apart from the runner's own exit
// codes.
int RunText(FakeHost& host, const std::string& text, std::string* message = nullptr) {
  std::string error;
  auto lines = ParseScript(text, error);
  if (!lines) return -1;
  ScriptRunner runner(host);
  const int code = runner.Run(*lines);
  if (message) *message = runner.message();
  return code;
}

TEST(ScriptParseTest, WordsCommentsAndQuotes) {
  std::string error;
  auto lines =
      ParseScript("# setup\n\nclick-text \"Create world\" 1  # the second\r\ntype \"\"\n", error);
  ASSERT_TRUE(lines);
  ASSERT_EQ(lines->size(), 2u);
  EXPECT_EQ((*lines)[0].number, 3);
  EXPECT_EQ((*lines)[0].words, (std::vector<std::string>{"click-text", "Create world", "1"}));
  EXPECT_EQ((*lines)[1].words, (std::vector<std::string>{"type", ""}));
  EXPECT_FALSE(ParseScript("type \"open", error));
  EXPECT_NE(error.find("line 1"), std::string::npos);
}

TEST(ScriptRunTest, CommandsReachTheGameInOrder) {
  FakeHost host;
  const int code = RunText(host,
                           "frames 2\nwait 1\nworld-down 1.5 2\npointer-up\nkey-down A\n"
                           "click Slot 3\ndrag Ab Abcd\ntype héllo\npause\nresume\n");
  EXPECT_EQ(code, 0);
  EXPECT_EQ(host.calls.front(), "down 15,20");
  EXPECT_EQ(host.calls[1], "up 0,0");
  EXPECT_EQ(host.calls[2], "A+");
  EXPECT_EQ(host.calls[3], "down 4,3");  // click: down then up on the element
  EXPECT_EQ(host.calls[4], "up 0,0");
  EXPECT_EQ(host.calls[5], "down 2,0");  // drag from "Ab" to "Abcd"
  // The press is call 5 and the release call 14, so the drag makes eight moves between them, and
  // the last must land exactly on the target.
  EXPECT_EQ(host.calls[13], "move 4,0");
  EXPECT_EQ(host.calls[14], "up 0,0");
  EXPECT_EQ(host.calls[15], "type:héllo");
  EXPECT_EQ(host.calls.back(), "resume");
  // 2 frames, then wait 1 s at 0.25 s a frame, 2 for the click, 1 + 8 + 1 for the drag.
  EXPECT_EQ(host.frames, 2 + 4 + 2 + 10);
}

TEST(ScriptRunTest, BadLinesStopWithTheirNumberAndExitCode) {
  struct Case {
    const char* script;
    int code;
    const char* message;
  } cases[] = {
      {"frames 1\nfly 3\n", 2, "line 2: fly: unknown command"},
      {"frames many\n", 2, "line 1: frames: usage"},
      {"wait -1\n", 2, "usage"},
      {"click Missing\n", 2, "no active interface element 'Missing'"},
      {"click-text Play\n", 2, "not available yet"},
      {"expect frame ~ 3\n", 2, "usage"},
      {"expect player.health == 20\n", 3, "player.health is 19, wanted == 20"},
      {"expect notices.length > 1\n", 3, "is 1, wanted > 1"},
      {"expect scene == Brumora\n", 3, "is \"Main\", wanted == \"Brumora\""},
      {"expect nothing.here == 1\n", 3, "is absent"},
  };
  // Every case gets a new host with the same state: health 19, one notice and the scene "Main".
  // The message is searched for a fragment, so a case may give only its telling part.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.script);
    FakeHost host;
    auto parsed = ParseJson(R"({"scene": "Main", "player": {"health": 19}, "notices": ["a"]})");
    host.state = std::get<JsonValue>(parsed);
    std::string message;
    EXPECT_EQ(RunText(host, c.script, &message), c.code);
    EXPECT_NE(message.find(c.message), std::string::npos) << message;
  }
}

TEST(ScriptRunTest, ExpectationsThatHoldAndQuitEndsTheRun) {
  FakeHost host;
  host.state = std::get<JsonValue>(ParseJson(
      R"({"scene": "Main", "player": {"health": 20, "dead": false}, "hand": {"item": null}})"));
  // Numbers compare by value, a word matches with or without quotes, and a null that is present
  // equals null. The unknown command after quit would give 2, so the 0 proves that the run stopped
  // before it.
  EXPECT_EQ(RunText(host,
                    "expect player.health == 20\nexpect player.health >= 19.5\n"
                    "expect player.dead == false\nexpect hand.item == null\n"
                    "expect scene != Brumora\nexpect scene == \"Main\"\nquit\nfly\n"),
            0);
  EXPECT_TRUE(host.quit);
}

// A scene that has not run its first frame would undo what a command did to it.
TEST(ScriptRunTest, CommandsWaitOneFrameForAFreshSceneElseSaySo) {
  FakeHost fresh;
  fresh.framesUntilReady = 1;
  EXPECT_EQ(RunText(fresh, "key-down A\nkey-up A\n"), 0);
  EXPECT_EQ(fresh.frames, 1);  // once, before the first command; the second finds it ready
  EXPECT_EQ(fresh.calls, (std::vector<std::string>{"A+", "A-"}));
  FakeHost counted;
  counted.framesUntilReady = 1;
  // Three frames and not four: the frames command is not preceded by the extra frame that other
  // commands get in a fresh scene.
  EXPECT_EQ(RunText(counted, "frames 3\nkey-down A\n"), 0);
  EXPECT_EQ(counted.frames, 3);  // frames run the scene themselves
  FakeHost stuck;
  // The runner grants one frame, which leaves four to go, so it gives up with code 2 and the key
  // never reaches the game.
  stuck.framesUntilReady = 5;
  std::string message;
  EXPECT_EQ(RunText(stuck, "key-down A\n", &message), 2);
  EXPECT_NE(message.find("line 1: key-down: the scene is not ready"), std::string::npos) << message;
  EXPECT_TRUE(stuck.calls.empty());
}

TEST(ScriptRunTest, GameCommandsRegisteredBySubsystemsRun) {
  std::vector<std::string> seen;
  // The handler gets the words after the command's name, and its returned text follows the host's
  // convention: empty is success, anything else ends the run with code 2.
  Automation::RegisterCommand("spawn-test", [&](const std::vector<std::string>& args) {
    seen = args;
    return args.size() == 2 ? "" : "usage: spawn-test KIND COUNT";
  });
  FakeHost host;
  EXPECT_EQ(RunText(host, "spawn-test Pig 2\n"), 0);
  EXPECT_EQ(seen, (std::vector<std::string>{"Pig", "2"}));
  std::string message;
  EXPECT_EQ(RunText(host, "spawn-test Pig\n", &message), 2);
  EXPECT_NE(message.find("usage: spawn-test"), std::string::npos);
}

TEST(AppOptionsTest, CommandLine) {
  std::string error;
  auto o = ParseAppOptions({"--headless", "--data-dir", "/tmp/x", "--seed", "12", "--frame-time",
                            "0.02", "--script", "s.txt", "--new-world", "My world"},
                           error);
  // An assertion rather than an expectation, since the lines below dereference the result.
  ASSERT_TRUE(o) << error;
  EXPECT_TRUE(o->headless);
  EXPECT_EQ(o->dataDir, "/tmp/x");
  EXPECT_EQ(*o->seed, 12u);
  EXPECT_FLOAT_EQ(*o->frameTime, 0.02f);
  EXPECT_EQ(*o->newWorld, "My world");
  // In turn: a seed that is no number, a frame time of zero and one that is not a number, a
  // missing value, a negative world, two options that exclude each other, and an unknown option.
  for (auto bad : std::vector<std::vector<std::string>>{{"--seed", "x"},
                                                        {"--frame-time", "0"},
                                                        {"--frame-time", "nan"},
                                                        {"--world"},
                                                        {"--world", "-1"},
                                                        {"--world", "1", "--new-world", "A"},
                                                        {"--fly"}}) {
    EXPECT_FALSE(ParseAppOptions(bad, error)) << bad[0];
    EXPECT_FALSE(error.empty());
  }
}

}  // namespace
