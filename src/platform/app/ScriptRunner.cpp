/*
 * Turns script text into numbered lists of words and carries them out in order against a
 * ScriptHost. ParseScript splits the text and keeps only lines that hold a word, so RunLine can
 * take the first word as the command. RunLine checks the arguments, calls the host and turns a
 * problem text into an exit code through Fail, which also stores the message. Run ends at the
 * first nonzero code.
 */
#include "platform/app/ScriptRunner.h"

#include <charconv>
#include <cmath>
#include <fstream>
#include <sstream>

#include "platform/app/Automation.h"

namespace engine {

// Reads each line by character with two flags: quoted, where spaces and '#' are plain text, and
// inWord, which marks a word as begun even while it is empty. The line click "Play Now" 1 gives
// three words: click, Play Now and 1. There is no escape, so a word cannot contain a double quote.
std::optional<std::vector<ScriptLine>> ParseScript(const std::string& text, std::string& error) {
  std::vector<ScriptLine> lines;
  std::istringstream in(text);
  std::string raw;
  int number = 0;
  while (std::getline(in, raw)) {
    ++number;
    // getline leaves the carriage return of a Windows line ending, which could otherwise end up in
    // the last word.
    if (!raw.empty() && raw.back() == '\r') raw.pop_back();
    ScriptLine line{number, {}};
    std::string word;
    bool inWord = false, quoted = false;
    for (size_t i = 0; i < raw.size(); ++i) {
      const char c = raw[i];
      if (quoted) {
        if (c == '"') {
          quoted = false;
        } else {
          word += c;
        }
      } else if (c == '"') {
        quoted = true;
        // Set at the quote itself, so "" counts as an empty word.
        inWord = true;
      } else if (c == '#') {
        break;
      } else if (c == ' ' || c == '\t') {
        if (inWord) line.words.push_back(std::move(word));
        // A moved-from string has no promised content, so it is cleared before the next word.
        word.clear();
        inWord = false;
      } else {
        word += c;
        inWord = true;
      }
    }
    if (quoted) {
      error = "line " + std::to_string(number) + ": unclosed quote";
      return std::nullopt;
    }
    if (inWord) line.words.push_back(std::move(word));
    // Dropped lines were still counted, so number matches the line in the text.
    if (!line.words.empty()) lines.push_back(std::move(line));
  }
  return lines;
}

namespace {

// The whole word has to be a number: "1.5s" stops at the s and fails. from_chars also reads inf
// and nan, which isfinite turns away.
bool ToFloat(const std::string& s, float& out) {
  auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), out);
  return ec == std::errc() && end == s.data() + s.size() && std::isfinite(out);
}

bool ToInt(const std::string& s, int& out) {
  auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), out);
  return ec == std::errc() && end == s.data() + s.size();
}

}  // namespace

bool CompareDumpValue(const std::optional<JsonValue>& actual, const std::string& op,
                      const std::string& expected, std::string& problem) {
  // The expected word is JSON when it reads as JSON (numbers, true, null, "text"),
  // else plain text.
  JsonValue want(expected);
  auto parsed = ParseJson(expected);
  if (auto* v = std::get_if<JsonValue>(&parsed)) want = *v;
  JsonValue got;  // not value_or(JsonValue()): GCC 12 warns falsely on its temporary
  if (actual) got = *actual;
  // A missing value compares as a default JsonValue but is reported as absent.
  const std::string shown = actual ? got.Dump() : "absent";
  bool ok;
  // Two numbers can be ordered; other pairs can only be tested for equality. The last branch takes
  // any remaining op as >=, so callers must pass one of the six operators, as RunLine does.
  if (got.IsNumber() && want.IsNumber()) {
    const double a = got.AsNumber(), b = want.AsNumber();
    if (op == "==")
      ok = a == b;
    else if (op == "!=")
      ok = a != b;
    else if (op == "<")
      ok = a < b;
    else if (op == "<=")
      ok = a <= b;
    else if (op == ">")
      ok = a > b;
    else
      ok = a >= b;
  } else if (op == "==" || op == "!=") {
    // The left side says whether the values are equal, the right whether op wants them to be:
    // unequal values under != give false == false, which is true.
    ok = (got == want) == (op == "==");
  } else {
    problem = "cannot order " + shown + " against " + want.Dump();
    return false;
  }
  if (!ok) problem = "is " + shown + ", wanted " + op + " " + want.Dump();
  return ok;
}

// Needs a line with at least one word. Hands code back so that a caller can store the message and
// return in one statement.
int ScriptRunner::Fail(const ScriptLine& line, int code, const std::string& problem) {
  message_ = "line " + std::to_string(line.number) + ": " + line.words[0] + ": " + problem;
  return code;
}

// A quit leaves the remaining lines unrun and counts as success, but a failure on the same line is
// returned first.
int ScriptRunner::Run(const std::vector<ScriptLine>& lines) {
  for (const ScriptLine& line : lines) {
    const int code = RunLine(line);
    if (code != 0) return code;
    if (host_.QuitRequested()) return 0;
  }
  return 0;
}

int ScriptRunner::RunLine(const ScriptLine& line) {
  const std::string& cmd = line.words[0];
  const std::vector<std::string> args(line.words.begin() + 1, line.words.end());
  auto arity = [&](size_t min, size_t max) { return args.size() >= min && args.size() <= max; };
  auto usage = [&](const char* form) { return Fail(line, 2, std::string("usage: ") + form); };
  // An empty problem is success and gives 0, which lets the command carry on to its next step.
  auto check = [&](const std::string& problem) {
    return problem.empty() ? 0 : Fail(line, 2, problem);
  };

  if (cmd == "frames") {
    int n = 0;
    if (!arity(1, 1) || !ToInt(args[0], n) || n < 0) return usage("frames N");
    host_.RunFrames(n);
    return 0;
  }
  if (cmd == "wait") {
    float s = 0;
    if (!arity(1, 1) || !ToFloat(args[0], s) || s < 0) return usage("wait SECONDS");
    // The end is fixed once and whole frames run until it is reached: with frames of 0.3 seconds,
    // wait 1 runs four and ends 1.2 seconds later. The small slack keeps rounding in the clock
    // from costing an extra frame.
    const double until = host_.GameTime() + s;
    while (host_.GameTime() < until - 1e-9 && !host_.QuitRequested()) host_.RunFrames(1);
    return 0;
  }
  // A fresh scene has not set itself up yet: what a command did to it now
  // would be undone by its first frame (the world it loads then).
  if (!host_.SceneReady()) {
    // If the game asks to quit during this frame, the command still runs and Run stops after it.
    host_.RunFrames(1);
    if (!host_.SceneReady() && !host_.QuitRequested())
      return Fail(line, 2, "the scene is not ready yet (it has not run a frame)");
  }
  if (cmd == "pointer-down" || cmd == "pointer-move") {
    float x = 0, y = 0;
    if (!arity(2, 2) || !ToFloat(args[0], x) || !ToFloat(args[1], y))
      return usage("pointer-down X Y");
    return check(cmd == "pointer-down" ? host_.PointerDown({x, y}) : host_.PointerMove({x, y}));
  }
  if (cmd == "pointer-up") {
    if (!arity(0, 0)) return usage("pointer-up");
    return check(host_.PointerUp());
  }
  if (cmd == "world-down" || cmd == "world-move") {
    float x = 0, y = 0;
    if (!arity(2, 2) || !ToFloat(args[0], x) || !ToFloat(args[1], y))
      return usage("world-down WX WY");
    Vector2 screen;
    if (int code = check(host_.WorldToScreen({x, y}, screen))) return code;
    return check(cmd == "world-down" ? host_.PointerDown(screen) : host_.PointerMove(screen));
  }
  if (cmd == "key-down" || cmd == "key-up") {
    if (!arity(1, 1)) return usage("key-down KEY");
    return check(host_.Key(args[0], cmd == "key-down"));
  }
  if (cmd == "click" || cmd == "click-text") {
    int index = 0;
    // K defaults to 0 when left out.
    if (!arity(1, 2) || (args.size() == 2 && (!ToInt(args[1], index) || index < 0)))
      return usage(cmd == "click" ? "click NAME [K]" : "click-text TEXT [K]");
    Vector2 centre;
    if (int code = check(cmd == "click" ? host_.FindElement(args[0], index, centre)
                                        : host_.FindElementByText(args[0], index, centre)))
      return code;
    // Press and release are separated by a frame, and another follows so that the next command
    // meets the game after the release.
    if (int code = check(host_.PointerDown(centre))) return code;
    host_.RunFrames(1);
    if (int code = check(host_.PointerUp())) return code;
    host_.RunFrames(1);
    return 0;
  }
  if (cmd == "drag") {
    if (!arity(2, 2)) return usage("drag FROM TO");
    Vector2 from, to;
    // Both ends are looked up before the press, so a missing one fails without leaving the pointer
    // down.
    if (int code = check(host_.FindElement(args[0], 0, from))) return code;
    if (int code = check(host_.FindElement(args[1], 0, to))) return code;
    if (int code = check(host_.PointerDown(from))) return code;
    host_.RunFrames(1);
    constexpr int kSteps = 8;
    for (int i = 1; i <= kSteps; ++i) {
      // Eight equal steps, one frame each: from x 100 to 180 the pointer goes to 110, 120 and so
      // on, and t ends at exactly 1.
      const float t = float(i) / kSteps;
      if (int code = check(host_.PointerMove(from + (to - from) * t))) return code;
      host_.RunFrames(1);
    }
    if (int code = check(host_.PointerUp())) return code;
    host_.RunFrames(1);
    return 0;
  }
  if (cmd == "type") {
    if (!arity(1, 1)) return usage("type TEXT");
    return check(host_.TypeText(args[0]));
  }
  if (cmd == "pause" || cmd == "resume") {
    if (!arity(0, 0)) return usage(cmd.c_str());
    return check(host_.Pause(cmd == "pause"));
  }
  if (cmd == "quit") {
    if (!arity(0, 0)) return usage("quit");
    return check(host_.Quit());
  }
  if (cmd == "screenshot") {
    if (!arity(1, 1)) return usage("screenshot FILE");
    return check(host_.Screenshot(args[0]));
  }
  if (cmd == "dump") {
    if (!arity(1, 1)) return usage("dump FILE");
    // A failed open leaves the stream in a failed state, so the test after the write reports it
    // too.
    std::ofstream out(args[0], std::ios::binary | std::ios::trunc);
    out << host_.Dump().Dump(true) << "\n";
    if (!out) return Fail(line, 2, "cannot write " + args[0]);
    return 0;
  }
  if (cmd == "expect") {
    static const char* ops[] = {"==", "!=", "<", "<=", ">", ">="};
    // Stays false for a wrong number of words as well, so one test covers both mistakes.
    bool known = false;
    if (args.size() == 3)
      for (const char* op : ops) known |= args[1] == op;
    if (!known) return usage("expect PATH ==|!=|<|<=|>|>= VALUE");
    std::string problem;
    if (!CompareDumpValue(host_.Dump().AtPath(args[0]), args[1], args[2], problem))
      return Fail(line, 3, args[0] + " " + problem);
    return 0;
  }
  // Asked last, so a registered command cannot replace a built-in one of the same name.
  if (const Automation::Command* command = Automation::FindCommand(cmd))
    return check((*command)(args));
  return Fail(line, 2, "unknown command");
}

}  // namespace engine
