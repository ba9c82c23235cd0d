// The real window driven by real X events (xdotool) on an X server without a window manager:
// full screen and back with F11 and the turn to landscape, where the window, the drawing and the
// pointer follow each change at once; and a double-click on a button that opens a dialog.
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

#include "devices/present/scene_layout.h"

namespace sg {
namespace {

namespace fs = std::filesystem;

bool Shell(const std::string& command) {
  return std::system(command.c_str()) == 0;
}

std::string ReadFile(const fs::path& path) {
  std::ostringstream out;
  out << std::ifstream(path).rdbuf();
  return out.str();
}

struct Geometry {
  int x = -1, y = -1, width = -1, height = -1;
  bool operator==(const Geometry&) const = default;
};

void PrintTo(const Geometry& g, std::ostream* out) {
  *out << g.width << "x" << g.height << "+" << g.x << "+" << g.y;
}

// The geometries `xdotool getwindowgeometry` printed, in order.
std::vector<Geometry> GeometriesIn(const std::string& text) {
  std::vector<Geometry> out;
  const std::regex pattern(R"(Position: (-?\d+),(-?\d+)[^\n]*\n\s*Geometry: (\d+)x(\d+))");
  for (auto it = std::sregex_iterator(text.begin(), text.end(), pattern);
       it != std::sregex_iterator(); ++it) {
    out.push_back(
        {std::stoi((*it)[1]), std::stoi((*it)[2]), std::stoi((*it)[3]), std::stoi((*it)[4])});
  }
  return out;
}

class XWindowEventsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    for (const char* tool : {"xdotool", "xvfb-run"}) {
      if (!Shell(std::string("command -v ") + tool + " >/dev/null"))
        GTEST_SKIP() << tool << " is not installed (scripts/deps.sh test installs it)";
    }
    dir = fs::temp_directory_path() / ("sg-resize-" + std::to_string(getpid()));
    fs::remove_all(dir);
    fs::create_directories(dir);
  }
  void TearDown() override { fs::remove_all(dir); }

  // Runs `steps` against the app started with `args` on an X server of its own (1280 x 1024, no
  // window manager): `$win` is the app's window, `wait_for TEXT` waits for a transcript line and
  // `geometry` prints the window's place and size.
  bool Play(const std::string& args, const std::string& steps, const std::string& script = {}) {
    std::string withScript = args;
    if (!script.empty()) {
      std::ofstream(dir / "script.txt") << script;
      withScript += " --script " + (dir / "script.txt").string();
    }
    const fs::path player = dir / "player.sh";
    const fs::path transcript = dir / "transcript.txt";
    std::ofstream(player) << "set -e\n"
                          << "wait_for() {\n"
                          << "  for i in $(seq 600); do grep -q \"$1\" " << transcript.string()
                          << " && return 0; sleep 0.1; done\n"
                          << "  return 1\n"
                          << "}\n"
                          << "geometry() { xdotool getwindowgeometry $win; }\n"
                          << SG_TEST_BINARY_DIR << "/app/sevengames " << withScript
                          << " --data-dir " << (dir / "data").string() << " > "
                          << transcript.string() << " 2> " << (dir / "errors.txt").string()
                          << " &\n"
                          << "pid=$!\n"
                          << "win=$(timeout 60 xdotool search --sync --onlyvisible --pid $pid | "
                             "head -n 1)\n"
                          << "wait_for callback\n"
                          << "sleep 0.5\n"
                          << steps << "wait $pid\n";
    const bool ok = Shell("timeout 120 xvfb-run -a -s '-screen 0 1280x1024x24' sh " +
                          player.string() + " > " + (dir / "out.txt").string());
    output = ReadFile(dir / "out.txt");
    lines = ReadFile(transcript);
    errors = ReadFile(dir / "errors.txt");
    return ok;
  }

  fs::path dir;
  std::string output, lines, errors;
};

// The rectangle of the object whose path ends with `suffix`.
ScreenRect RectEnding(const ::sg::testing::SceneLayout& layout, const std::string& suffix) {
  for (const auto& [path, rect] : layout.rects) {
    if (path.size() >= suffix.size() &&
        path.compare(path.size() - suffix.size(), suffix.size(), suffix) == 0)
      return rect;
  }
  ADD_FAILURE() << "no " << suffix << " in the layout";
  return {};
}

// Its centre, in X's coordinates (rows from the top).
std::string ClickPoint(const ::sg::testing::SceneLayout& layout, const std::string& suffix) {
  const Vec2 c = RectEnding(layout, suffix).center();
  return std::to_string(int(c.x)) + " " + std::to_string(layout.screenHeight - int(c.y));
}

TEST_F(XWindowEventsTest, FullScreenWithoutAWindowManagerTakesTheScreenAndTheClicksFollow) {
  // Hero's tile where the hub lays it out on the whole 1280 x 1024 screen.
  const ScreenRect hero = ::sg::testing::LayoutOfScene("GameMain", 1280, 1024).Rect("Canvas/Hero");
  const int x = int(hero.center().x), y = 1024 - int(hero.center().y);
  ASSERT_TRUE(Play("--scene GameMain --seconds 12",
                   "geometry\n"
                   "xdotool windowfocus $win key F11\n"
                   "sleep 1\n"
                   "geometry\n"
                   "xdotool key F11\n"
                   "sleep 1\n"
                   "geometry\n"
                   "xdotool key F11\n"
                   "sleep 1\n"
                   "xdotool mousemove " +
                       std::to_string(x) + " " + std::to_string(y) +
                       " click 1\n"
                       "wait_for 'scene chiji'\n"))
      << errors << output;
  const std::vector<Geometry> seen = GeometriesIn(output);
  ASSERT_EQ(seen.size(), 3u) << output;
  EXPECT_EQ(seen[0].width, 540);
  EXPECT_EQ(seen[0].height, 960);
  EXPECT_EQ(seen[1], (Geometry{0, 0, 1280, 1024})) << "full screen";
  EXPECT_EQ(seen[2], seen[0]) << "restored to its place";
  EXPECT_NE(lines.find("scene chiji"), std::string::npos)
      << "the click on Hero's full-screen tile reached it\n"
      << lines;
}

TEST_F(XWindowEventsTest, TurningToLandscapeKeepsTheWindowOnScreenAboutItsCentre) {
  // The party collection's tile leads to the party's landscape scenes.
  const ScreenRect games = ::sg::testing::LayoutOfScene("GameMain").Rect("Canvas/Games");
  const int x = int(games.center().x), y = 960 - int(games.center().y);
  ASSERT_TRUE(Play("--scene GameMain --seconds 8",
                   "geometry\n"
                   "xdotool mousemove --window $win " +
                       std::to_string(x) + " " + std::to_string(y) +
                       " click 1\n"
                       "sleep 2.5\n"
                       "geometry\n"))
      << errors << output;
  const std::vector<Geometry> seen = GeometriesIn(output);
  ASSERT_EQ(seen.size(), 2u) << output;
  EXPECT_EQ(seen[0].width, 540);
  EXPECT_EQ(seen[0].height, 960);
  EXPECT_EQ(seen[1].width, 960) << lines;
  EXPECT_EQ(seen[1].height, 540);
  EXPECT_NEAR(seen[1].x + seen[1].width / 2, seen[0].x + seen[0].width / 2, 1);
  EXPECT_NEAR(seen[1].y + seen[1].height / 2, seen[0].y + seen[0].height / 2, 1);
  EXPECT_GE(seen[1].x, 0);
  EXPECT_LE(seen[1].x + seen[1].width, 1280);
}

TEST_F(XWindowEventsTest, ADoubleClickOnAButtonThatOpensADialogDoesNotAnswerIt) {
  const ::sg::testing::SceneLayout menu = ::sg::testing::LayoutOfScene("menu");
  // Two players for a tournament: the bots question opens with its "yes" under the pointer.
  const std::string players = ClickPoint(menu, "PlayerCount/Player2");
  // The premise: the card and the answer overlap, so the double-click's second press meets it.
  const Vec2 card = RectEnding(menu, "PlayerCount/Player2").center();
  const ScreenRect yes = RectEnding(menu, "/NeedBotYes");
  ASSERT_TRUE(yes.min.x < card.x && card.x < yes.max.x && yes.min.y < card.y && card.y < yes.max.y);
  ASSERT_TRUE(Play("--scene menu --seconds 7", "xdotool mousemove --window $win " +
                                                   ClickPoint(menu, "GameList/TournamentButton") +
                                                   " click 1\n"
                                                   "sleep 0.8\n"
                                                   "xdotool mousemove --window $win " +
                                                   players +
                                                   " click --repeat 2 --delay 90 1\n"
                                                   "sleep 1\n"
                                                   // Still open: its "no" answers it now.
                                                   "xdotool mousemove --window $win " +
                                                   ClickPoint(menu, "/NeedBotNo") + " click 1\n"))
      << errors << output;
  EXPECT_NE(lines.find("pref PlayerNumers int 2"), std::string::npos) << lines;
  EXPECT_NE(lines.find("pref NeedBot int 0"), std::string::npos)
      << "the dialog stayed open for its own answer\n"
      << lines;
  EXPECT_EQ(lines.find("pref NeedBot int 1"), std::string::npos) << lines;
}

}  // namespace
}  // namespace sg
