// The hub, the party menu and a race in windows of other shapes than the phone's: square, 4:3
// and 21:9. Every tile and button lies inside the window and is drawn there, and the race's
// track is whole inside the view.
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "common/theme.h"
#include "devices/present/picture_checks.h"
#include "devices/present/scene_layout.h"
#include "platform/math/color.h"
#include "platform/render/image.h"

namespace sg {
namespace {

namespace fs = std::filesystem;
using testing::CountNear;
using testing::FractionDiffering;
using testing::Inset;
using testing::PixelAt;
using testing::SceneLayout;

// The long side is passed first in --size, so it is the window's width, while LayoutOfScene is
// given the short side first.
struct Shape {
  int longSide, shortSide;
  const char* name;
};
// Each entry needs its own long side, because Shoot names its files by scene and long side only.
// It must also fit the 1400x1400 virtual screen.
constexpr Shape kShapes[] = {{800, 800, "1:1"}, {1024, 768, "4:3"}, {1260, 540, "21:9"}};

// True only for a zero exit status, so a command that fails and one that can't be started look the
// same.
bool Shell(const std::string& command) {
  return std::system(command.c_str()) == 0;
}

// A file that can't be opened gives an empty string, so this can be used inside a failure message.
std::string ReadFile(const fs::path& path) {
  std::ostringstream out;
  out << std::ifstream(path).rdbuf();
  return out.str();
}

// Screenshots from the real binary in a window of its own X server (no window manager), so no
// other test's window can cover it.
class WindowShapeScreenshotTest : public ::testing::Test {
 protected:
  void SetUp() override {
    for (const char* tool : {"xvfb-run", "Xvfb"}) {
      // The skip leaves SetUp with dir_ still empty; TearDown runs all the same and then has
      // nothing to remove.
      if (!Shell(std::string("command -v ") + tool + " >/dev/null"))
        GTEST_SKIP() << tool << " is not installed (scripts/deps.sh test installs it)";
    }
    // The process id keeps test processes running at the same time apart, and clearing the
    // directory drops what an earlier process with the same id left.
    dir_ = fs::temp_directory_path() / ("sg-shapes-" + std::to_string(getpid()));
    fs::remove_all(dir_);
    fs::create_directories(dir_);
  }
  void TearDown() override { fs::remove_all(dir_); }

  PixelImage Shoot(const std::string& scene, const Shape& shape, double at,
                   const std::string& script = {}) {
    const std::string tag = scene + "-" + std::to_string(shape.longSide);
    const fs::path shot = dir_ / (tag + ".png");
    // xvfb-run -a picks a free display number, and timeout ends a hung run after 120 seconds. The
    // run goes on for one second past the shot: at 3.5 gives --at 3.500000 and --seconds 4.500000.
    std::string command = "timeout 120 xvfb-run -a -s '-screen 0 1400x1400x24' " +
                          std::string(SG_TEST_BINARY_DIR) + "/app/sevengames --scene '" + scene +
                          "' --seed 1 --size " + std::to_string(shape.longSide) + "x" +
                          std::to_string(shape.shortSide) + " --seconds " + std::to_string(at + 1) +
                          " --at " + std::to_string(at) + " --screenshot " + shot.string() +
                          " --data-dir " + (dir_ / (tag + "-data")).string();
    if (!script.empty()) {
      const fs::path file = dir_ / (tag + ".script");
      std::ofstream(file) << script;
      command += " --script " + file.string();
    }
    const fs::path errors = dir_ / (tag + ".err");
    command += " > /dev/null 2> " + errors.string();
    // EXPECT rather than ASSERT, since ASSERT can't be used in a function that returns a value.
    // Callers test for width 0 and go on to the next shape, the failure being recorded already.
    EXPECT_TRUE(Shell(command)) << ReadFile(errors);
    PixelImage image = ReadPng(shot.string());
    EXPECT_GT(image.width, 0) << "no picture: " << ReadFile(errors);
    return image;
  }

  fs::path dir_;
};

// Half a pixel of slack absorbs rounding: in an 800 pixel wide picture a right edge at 800.5 still
// passes, 801 doesn't.
bool Inside(const ScreenRect& r, const PixelImage& image) {
  return r.min.x >= -0.5f && r.min.y >= -0.5f && r.max.x <= float(image.width) + 0.5f &&
         r.max.y <= float(image.height) + 0.5f;
}

// Every shown button whose face is more than a tint lies inside the window and stands out from
// the background there.
void ExpectButtonsOnScreen(const PixelImage& image, const SceneLayout& layout, Rgba8 background,
                           const std::string& under) {
  // Layout rectangles are compared directly with picture pixels, so both must have the same size.
  ASSERT_EQ(image.width, layout.screenWidth);
  ASSERT_EQ(image.height, layout.screenHeight);
  int checked = 0;
  for (const std::string& path : layout.activeButtons) {
    if (path.rfind(under, 0) != 0)
      continue;
    const ScreenRect r = layout.Rect(path);
    EXPECT_TRUE(Inside(r, image)) << path << " " << ::testing::PrintToString(r.min) << " - "
                                  << ::testing::PrintToString(r.max);
    const auto colour = layout.colors.find(path);
    // Faint or uncoloured buttons have had their position checked but are not looked for in the
    // picture. One outside the window has already failed above.
    if (colour == layout.colors.end() || colour->second.a < 0.3f || !Inside(r, image))
      continue;
    EXPECT_GT(FractionDiffering(image, Inset(r, 0.15f), background, 12), 0.8f) << path;
    ++checked;
  }
  // Without a minimum, a prefix that matches no button would pass with nothing checked.
  EXPECT_GE(checked, 7) << "buttons under " << under;
}

TEST_F(WindowShapeScreenshotTest, TheHubShowsEveryTileInsideWindowsOfEveryShape) {
  for (const Shape& shape : kShapes) {
    SCOPED_TRACE(shape.name);
    const SceneLayout layout = testing::LayoutOfScene("GameMain", shape.shortSide, shape.longSide);
    const PixelImage hub = Shoot("GameMain", shape, 3.5);
    if (hub.width == 0)
      continue;
    // The background is sampled 3 pixels from the left edge at half height, so no button may cover
    // that point.
    ExpectButtonsOnScreen(hub, layout, PixelAt(hub, {3, float(hub.height) / 2}), "Canvas/");
    for (const char* tile : {"Human", "Hero", "City", "Party", "Fans", "Rugby", "Games"})
      EXPECT_TRUE(layout.activeButtons.count(std::string("Canvas/") + tile)) << tile;
  }
}

TEST_F(WindowShapeScreenshotTest, ThePartyMenuShowsEveryTileInsideWindowsOfEveryShape) {
  for (const Shape& shape : kShapes) {
    SCOPED_TRACE(shape.name);
    const SceneLayout layout = testing::LayoutOfScene("menu", shape.shortSide, shape.longSide);
    const PixelImage menu = Shoot("menu", shape, 3.0);
    if (menu.width == 0)
      continue;
    EXPECT_GT(menu.width, menu.height / 2);
    ExpectButtonsOnScreen(menu, layout, PixelAt(menu, {3, 3}), "Canvas/GameList/");
  }
}

TEST_F(WindowShapeScreenshotTest, ARaceKeepsItsWholeTrackInsideWindowsOfEveryShape) {
  const Color asphalt = Color::Rgb8(92, 96, 108);
  for (const Shape& shape : kShapes) {
    SCOPED_TRACE(shape.name);
    const PixelImage race = Shoot("RaceMap1", shape, 3.0, "0 pref set PlayerNumers int 4\n");
    if (race.width == 0)
      continue;
    ASSERT_EQ(race.width, shape.longSide);
    ASSERT_EQ(race.height, shape.shortSide);
    const ScreenRect view{{0, 0}, {float(race.width), float(race.height)}};
    const int pixels = race.width * race.height;
    // At 1260x540 this asks for more than 56700 asphalt pixels. It also gives the edge check below
    // its meaning, as a picture without a track would pass that one.
    EXPECT_GT(CountNear(race, view, asphalt, 6), pixels / 12) << "the track is in view";
    // No asphalt in a band along the four edges: the track does not run out of the view.
    const float w = float(race.width), h = float(race.height), band = 3;
    // At 1260x540 the strips cover x below 3 and from 1257, and y below 3 and from 537.
    const ScreenRect edges[] = {
        {{0, 0}, {w, band}}, {{0, h - band}, {w, h}}, {{0, 0}, {band, h}}, {{w - band, 0}, {w, h}}};
    for (const ScreenRect& edge : edges)
      EXPECT_EQ(CountNear(race, edge, asphalt, 6), 0)
          << "asphalt at the edge " << ::testing::PrintToString(edge.min);
  }
}

}  // namespace
}  // namespace sg
