/*
 * Parses the argument list in one pass from left to right, taking a switch's value, where it has
 * one, from the argument after it. The first bad argument ends the parse with an error text, so a
 * caller has to check the error before using the options. Rules that tie two switches together are
 * tested after the loop, which makes their order on the command line irrelevant. When a switch
 * with a value is repeated, the last value wins.
 */
#include "platform/driver/options.h"

#include <cctype>
#include <charconv>
#include <cstdlib>

#include "platform/driver/strict_number.h"

namespace sg {

namespace {

// A number of seconds: finite and not negative.
bool ToSeconds(const std::string& s, double& out) {
  // On failure `out` is left untouched.
  const auto d = ParseFiniteNumber(s);
  if (!d || *d < 0)
    return false;
  out = *d;
  return true;
}

bool ToInt(const std::string& s, long long& out) {
  const auto [p, ec] = std::from_chars(s.data(), s.data() + s.size(), out);
  // Both tests are needed: from_chars stops quietly at the first character it cannot use, so
  // "12px" would otherwise pass as 12. Empty text and values too large for the type fail through
  // the error code.
  return ec == std::errc() && p == s.data() + s.size();
}

bool EndsWithPng(const std::string& path) {
  // Requires at least one character before the extension: "a.png" passes, a bare ".png" does not.
  if (path.size() < 5)
    return false;
  std::string ext = path.substr(path.size() - 4);
  for (char& c : ext)
    c = char(std::tolower(static_cast<unsigned char>(c)));
  return ext == ".png";
}

}  // namespace

// Kept by hand next to ParseOptions: a switch or default changed elsewhere has to be changed here
// too. The raw string is printed exactly as laid out, line breaks included.
std::string UsageText() {
  return R"(usage: sevengames [options]
  --headless              run without a window or audio, on a virtual 60 fps clock
  --seconds S             stop after S seconds (virtual real time when headless)
  --seed N                seed of the random generator (default: drawn at random)
  --data-dir DIR          where the preference store lives
  --script FILE|-         timed actions, one per line: TIME ACTION ARGS
  --scene NAME            start in NAME instead of the loading scene
  --list-scenes           print the build list and exit
  --host desktop|silent   the desktop host (default) or one that never answers
  --host-layout N         desktop host's hub layout answer (default 1)
  --host-video 0|1        desktop host's rewarded-video flag (default 1)
  --host-comment 0|1      desktop host's comment-gate flag (default 0)
  --host-reward true|false  desktop host's answer to videos and review dialogs
  --screenshot FILE.png   write what the player sees ...
  --at S                  ... after S seconds (default 0)
  --autopilot             human participants are driven by the games' bot logic
  --nav-debug             draw navigation meshes and agents' paths (F9 toggles)
  --size WxH              window size
  --record FILE           in the window: write every input and host answer as a script
                          that --headless --host silent --script FILE plays again
  --help                  this text
)";
}

ParsedOptions ParseOptions(const std::vector<std::string>& args) {
  ParsedOptions out;
  RunOptions& o = out.options;
  // Returns a copy of the result holding the error and whatever options were read so far, so a
  // branch can leave with a single return.
  auto fail = [&](std::string why) {
    out.error = std::move(why);
    return out;
  };
  bool atGiven = false;
  for (size_t i = 0; i < args.size(); ++i) {
    const std::string& a = args[i];
    // Advances i past the value, so the loop does not read it again as a switch. The next argument
    // is taken whatever it looks like, which is what lets "--script -" and negative numbers
    // through.
    auto value = [&](std::string& v) {
      if (i + 1 >= args.size())
        return false;
      v = args[++i];
      return true;
    };
    std::string v;
    long long n = 0;
    double d = 0;
    if (a == "--headless") {
      o.headless = true;
    } else if (a == "--list-scenes") {
      o.listScenes = true;
    } else if (a == "--autopilot") {
      o.autopilot = true;
    } else if (a == "--nav-debug") {
      o.navDebug = true;
    } else if (a == "--help" || a == "-h") {
      o.help = true;
    } else if (a == "--seconds") {
      if (!value(v) || !ToSeconds(v, d))
        return fail("--seconds needs a finite number of seconds");
      o.seconds = d;
    } else if (a == "--at") {
      if (!value(v) || !ToSeconds(v, d))
        return fail("--at needs a finite number of seconds");
      o.screenshotAt = d;
      atGiven = true;
    } else if (a == "--seed") {
      // Every 64-bit seed a run names on its transcript can be given back.
      const auto [end, ec] = value(v)
                                 ? std::from_chars(v.data(), v.data() + v.size(), o.seed)
                                 : std::from_chars_result{nullptr, std::errc::invalid_argument};
      // A missing value is turned into invalid_argument above, so it fails here just like text
      // that is no number. The end test refuses trailing characters, as in "12x".
      if (ec != std::errc() || end != v.data() + v.size())
        return fail("--seed needs a whole number");
      o.seedGiven = true;
    } else if (a == "--data-dir") {
      // An empty value is refused because an empty string is how RunOptions says "not given";
      // CreateEngine would quietly use the default folder. The same holds for the script, scene,
      // screenshot and record values below.
      if (!value(o.dataDir) || o.dataDir.empty())
        return fail("--data-dir needs a folder");
    } else if (a == "--script") {
      if (!value(o.scriptPath) || o.scriptPath.empty())
        return fail("--script needs a file or -");
    } else if (a == "--scene") {
      if (!value(o.scene) || o.scene.empty())
        return fail("--scene needs a scene name");
    } else if (a == "--screenshot") {
      if (!value(o.screenshotPath) || o.screenshotPath.empty()) {
        return fail("--screenshot needs a file name");
      }
      // Tested here so that a wrong name is reported at once and not after the whole run.
      if (!EndsWithPng(o.screenshotPath))
        return fail("--screenshot writes PNG pictures: its file name ends in .png");
    } else if (a == "--record") {
      if (!value(o.recordPath) || o.recordPath.empty())
        return fail("--record needs a file name");
    } else if (a == "--host") {
      // CreateEngine compares with "silent" alone, so without this test a misspelt name would give
      // the desktop host.
      if (!value(o.host) || (o.host != "desktop" && o.host != "silent")) {
        return fail("--host is desktop or silent");
      }
    } else if (a == "--host-layout") {
      const auto layout = value(v) ? ParseInt32(v) : std::nullopt;
      if (!layout)
        return fail("--host-layout needs a whole number");
      n = *layout;
      o.hostLayout = int(n);
    } else if (a == "--host-video" || a == "--host-comment") {
      // One branch serves both switches: `a` names the right one in the message, and the
      // conditional below picks the field to set.
      if (!value(v) || !ToInt(v, n) || (n != 0 && n != 1))
        return fail(a + " is 0 or 1");
      (a == "--host-video" ? o.hostVideo : o.hostComment) = int(n);
    } else if (a == "--host-reward") {
      if (!value(v) || (v != "true" && v != "false"))
        return fail("--host-reward is true or false");
      o.hostReward = v == "true";
    } else if (a == "--size") {
      // Splits at the first x: "1280x720" gives 1280 and 720, while "1280x720x2" leaves "720x2",
      // which ToInt refuses. A missing value is treated like a missing x.
      const size_t x = value(v) ? v.find('x') : std::string::npos;
      long long w = 0, h = 0;
      // The npos test has to come first, since the substrings make sense only with a real
      // position. Both sides must lie within 100 to 16384, so the narrowing to int below loses
      // nothing.
      if (x == std::string::npos || !ToInt(v.substr(0, x), w) || !ToInt(v.substr(x + 1), h) ||
          w < 100 || h < 100 || w > 16384 || h > 16384) {
        return fail("--size is WIDTHxHEIGHT");
      }
      o.windowWidth = int(w);
      o.windowHeight = int(h);
    } else {
      // Bare words end up here too, as there are no positional arguments.
      return fail("unknown option " + a);
    }
  }
  // Needs its own flag because "--at 0" is legal and equals the default, so the stored time cannot
  // tell whether the switch was given.
  if (atGiven && o.screenshotPath.empty())
    return fail("--at needs --screenshot");
  if (!o.recordPath.empty() && o.headless)
    return fail("--record records a window run; it does not go with --headless");
  return out;
}

}  // namespace sg
