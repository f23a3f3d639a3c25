/*
 * Turns the arguments into an AppOptions in one pass from left to right, stopping with a message
 * at the first one that is wrong. Flags set a field directly, while the others take the next
 * argument through the `value` helper. A repeated option keeps its last value.
 */
#include "platform/app/AppOptions.h"

#include <charconv>
#include <cmath>

namespace engine {

const char* AppUsage() {
  return "usage: brumora [--headless] [--data-dir DIR] [--seed N] [--frame-time S]\n"
         "               [--script FILE] [--world N | --new-world NAME] [--assets DIR]\n"
         "               [--demo-videos] [--debug-keys]\n"
         "       brumora --check-world FILE\n"
         "       brumora --check-world-list FILE\n";
}

std::optional<AppOptions> ParseAppOptions(const std::vector<std::string>& args,
                                          std::string& error) {
  AppOptions o;
  for (size_t i = 0; i < args.size(); ++i) {
    const std::string& a = args[i];
    // Advances the loop's own index, so the value is not read as an option itself: "--data-dir
    // --headless" names a directory "--headless".
    auto value = [&](std::string& out) {
      if (i + 1 >= args.size()) {
        error = a + " needs a value";
        return false;
      }
      out = args[++i];
      return true;
    };
    std::string v;
    if (a == "--headless") {
      o.headless = true;
    } else if (a == "--demo-videos") {
      o.demoVideos = true;
    } else if (a == "--debug-keys") {
      o.debugKeys = true;
    } else if (a == "--help" || a == "-h") {
      o.help = true;
    } else if (a == "--data-dir") {
      if (!value(o.dataDir)) return std::nullopt;
    } else if (a == "--assets") {
      if (!value(o.assetDir)) return std::nullopt;
    } else if (a == "--script") {
      if (!value(o.script)) return std::nullopt;
    } else if (a == "--seed") {
      if (!value(v)) return std::nullopt;
      unsigned long long seed = 0;
      auto [end, ec] = std::from_chars(v.data(), v.data() + v.size(), seed);
      // from_chars stops at the first character it cannot use, so the end must be checked too:
      // "12x" yields 12 but is refused. An overflowing number is reported through ec.
      if (ec != std::errc() || end != v.data() + v.size()) {
        error = "--seed needs a whole number, not '" + v + "'";
        return std::nullopt;
      }
      o.seed = seed;
    } else if (a == "--frame-time") {
      if (!value(v)) return std::nullopt;
      float s = 0;
      auto [end, ec] = std::from_chars(v.data(), v.data() + v.size(), s);
      // Written as !(s > 0) so that "nan", which from_chars accepts, fails as well; 1 itself is
      // allowed.
      if (ec != std::errc() || end != v.data() + v.size() || !(s > 0) || s > 1 ||
          !std::isfinite(s)) {
        error = "--frame-time needs seconds between 0 and 1, not '" + v + "'";
        return std::nullopt;
      }
      o.frameTime = s;
    } else if (a == "--world") {
      if (!value(v)) return std::nullopt;
      int n = 0;
      auto [end, ec] = std::from_chars(v.data(), v.data() + v.size(), n);
      // A signed parse accepts "-1", hence the extra test; 0 is a valid number.
      if (ec != std::errc() || end != v.data() + v.size() || n < 0) {
        error = "--world needs a world number, not '" + v + "'";
        return std::nullopt;
      }
      o.world = n;
    } else if (a == "--new-world") {
      if (!value(v)) return std::nullopt;
      o.newWorld = v;
    } else {
      error = "unknown option '" + a + "'";
      return std::nullopt;
    }
  }
  // Checked after the loop, so the order of the two does not matter; "--world 0" counts as given
  // because the optional holds a value.
  if (o.world && o.newWorld) {
    error = "--world and --new-world cannot be used together";
    return std::nullopt;
  }
  return o;
}

}  // namespace engine
