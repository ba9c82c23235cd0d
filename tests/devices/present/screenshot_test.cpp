#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <filesystem>
#include <string>
#include <vector>

#include "app/build_list/build_list.h"
#include "common/theme.h"
#include "devices/present/driver_shot.h"
#include "devices/present/picture_checks.h"
#include "devices/present/scene_layout.h"
#include "party/framework/party_slots.h"
#include "party/framework/scenes/party_stand_in.h"
#include "party/framework/tournament/party_mini_games.h"
#include "platform/driver/app_runner.h"
#include "platform/math/color.h"
#include "platform/render/image.h"
#include "shell/scenes/shell_scenes.h"
#include "support/driver_run.h"

namespace sg {
namespace {

namespace fs = std::filesystem;
using testing::CountNear;
using testing::FractionDiffering;
using testing::Inset;
using testing::PixelAt;
using testing::SceneLayout;

constexpr std::array<const char*, 7> kHubButtons = {"Human", "Hero",  "City", "Party",
                                                    "Fans",  "Rugby", "Games"};

// What the player sees at `at` seconds, from the real binary's headless --screenshot. Skips
// the test when no OpenGL context can be had at all.
class ScreenshotTest : public ::testing::Test {
 protected:
  PixelImage Shoot(const std::string& tag, double at, std::vector<std::string> args = {},
                   const std::string& script = {}) {
    PixelImage image = ::sg::testing::ShootRun(tag, std::move(args), at, script);
    skipped_ = image.width == 0;
    return image;
  }

  bool skipped_ = false;
};

#define SHOOT_OR_SKIP(image, ...)                                 \
  const PixelImage image = Shoot(__VA_ARGS__);                    \
  if (skipped_)                                                   \
    GTEST_SKIP() << "no OpenGL context for a hidden window here"; \
  ASSERT_GT(image.width, 0)

// Every tile shows its own colour, away from the background, with its title drawn in the
// title's colour inside it.
void ExpectHubTiles(const PixelImage& image, const SceneLayout& layout, Color background) {
  ASSERT_EQ(image.width, layout.screenWidth);
  ASSERT_EQ(image.height, layout.screenHeight);
  // The left margin at mid-height is bare background in both layouts.
  const Rgba8 backgroundPixel = PixelAt(image, {8, float(image.height) / 2});
  EXPECT_TRUE(testing::Near(backgroundPixel, background, 6));
  for (const char* name : kHubButtons) {
    const std::string path = std::string("Canvas/") + name;
    const ScreenRect tile = layout.Rect(path);
    EXPECT_GT(FractionDiffering(image, Inset(tile, 0.1f), backgroundPixel, 20), 0.95f) << name;
    // The tile's own colour on its right, where neither icon nor caption is (further in on the
    // Games tile, which pulses down to 0.9 of its size).
    const float inset = std::string(name) == "Games" ? 0.1f : 0.04f;
    const Vec2 plain{tile.max.x - tile.size().x * inset, tile.center().y};
    if (std::string(name) != "Party") {
      EXPECT_TRUE(testing::Near(PixelAt(image, plain), layout.colors.at(path), 8)) << name;
    }
    const int caption =
        CountNear(image, layout.Rect(path + "/Label"), layout.colors.at(path + "/Label"), 30);
    EXPECT_GT(caption, 150) << name << " has no caption";
  }
}

TEST_F(ScreenshotTest, TheLoadingSceneShowsItsTitleAndAGrowingBar) {
  const SceneLayout layout = testing::LayoutOfScene("Loading");
  const ScreenRect bar = layout.Rect("Canvas/BarFill");
  // The filled part along the bar's middle row, as a fraction of the bar.
  auto filled = [&](const PixelImage& image) {
    int n = 0;
    for (int x = int(bar.min.x); x < int(bar.max.x); ++x)
      n += testing::Near(image.Pixel(x, int(bar.center().y)), theme::kAccent, 12) ? 1 : 0;
    return float(n) / bar.size().x;
  };
  SHOOT_OR_SKIP(early, "loading-1", 1.0);
  EXPECT_NEAR(filled(early), 1 / 3.0f, 0.06f);
  EXPECT_GT(CountNear(early, layout.Rect("Canvas/Title"), theme::kPaper, 30), 800);
  EXPECT_GT(CountNear(early, layout.Rect("Canvas/Subtitle"), theme::kGold, 30), 200);
  EXPECT_TRUE(testing::Near(PixelAt(early, {3, 3}), theme::kNight, 6));
  const PixelImage later = Shoot("loading-2", 2.0);
  EXPECT_NEAR(filled(later), 2 / 3.0f, 0.06f);
}

TEST_F(ScreenshotTest, BothHubLayoutsShowSevenTilesWithCaptionsAndDiffer) {
  const SceneLayout one = testing::LayoutOfScene("GameMain");
  const SceneLayout two = testing::LayoutOfScene("GameMain1");
  SHOOT_OR_SKIP(first, "hub-1", 3.5);
  ExpectHubTiles(first, one, theme::kSky);
  const PixelImage second = Shoot("hub-2", 3.5, {"--host-layout", "2"});
  ExpectHubTiles(second, two, theme::kNight);

  int moved = 0;
  for (const char* name : kHubButtons) {
    const ScreenRect a = one.Rect(std::string("Canvas/") + name);
    const ScreenRect b = two.Rect(std::string("Canvas/") + name);
    moved += (a.min == b.min && a.max == b.max) ? 0 : 1;
  }
  EXPECT_EQ(moved, 7);
  const ScreenRect screen{{0, 0}, {float(first.width), float(first.height)}};
  EXPECT_GT(FractionDiffering(first, screen, PixelAt(second, {8, 480}), 20), 0.5f);
}

TEST_F(ScreenshotTest, ThePartyLockShowsExactlyWhileGated) {
  const SceneLayout layout = testing::LayoutOfScene("GameMain");
  const ScreenRect party = layout.Rect("Canvas/Party");
  const ScreenRect lock = layout.Rect("Canvas/Party/Game5Lock/LockIcon");
  const Color tile = layout.colors.at("Canvas/Party");
  const Vec2 plain{party.max.x - party.size().x * 0.3f, party.min.y + party.size().y * 0.15f};

  SHOOT_OR_SKIP(gated, "gated", 3.5, {"--host-comment", "1"});
  EXPECT_GT(CountNear(gated, lock, theme::kGold, 25), 300);
  const Rgba8 shaded = PixelAt(gated, plain);
  EXPECT_LT(shaded.r + shaded.g + shaded.b, int((tile.r + tile.g + tile.b) * 255 * 0.7f));

  const PixelImage open = Shoot("open", 3.5, {"--host-comment", "0"});
  EXPECT_EQ(CountNear(open, lock, theme::kGold, 25), 0);
  EXPECT_TRUE(testing::Near(PixelAt(open, plain), tile, 8));
}

// Every game is built now, but a catalogue row marked as not built still gets a stand-in page.
// The page is shown from a build list of its own, in process, through the app's real runner.
TEST_F(ScreenshotTest, StandInsShowTheirNameAndABackButtonInTheirOrientation) {
  RegisterPartyMiniGames();
  const MiniGameInfo& game = PartyMiniGames::All().front();
  const std::string partyScene = game.maps.front().scene;
  const auto buildList = [&game, &partyScene] {
    return std::vector<SceneDefinition>{StandInScene("HubGame", ScreenOrientation::kPortrait),
                                        PartyStandInScene(game, partyScene)};
  };
  struct Case {
    std::string scene;
    int width, height;
    std::string back;  // a party stand-in leads back to the party menu
  };
  const std::vector<Case> cases = {{"HubGame", 540, 960, "Canvas/BackToHub"},
                                   {partyScene, 960, 540, "Canvas/BackToMenu"}};
  for (const Case& c : cases) {
    const SceneLayout layout = testing::LayoutOfScene(buildList(), c.scene);
    const std::string path =
        (fs::temp_directory_path() / ("sg-standin-" + std::to_string(getpid()) + ".png")).string();
    fs::remove(path);
    const int code = RunApp(
        {"--headless", "--scene", c.scene, "--data-dir", ::sg::testing::TempDataDir("standin"),
         "--seconds", "0.55", "--screenshot", path, "--at", "0.5"},
        {buildList, [] {}});
    if (code == kScreenshotFailed && !fs::exists(path))
      GTEST_SKIP() << "no OpenGL context for a hidden window here";
    ASSERT_EQ(code, 0) << c.scene;
    const PixelImage image = ReadPng(path);
    fs::remove(path);
    EXPECT_EQ(image.width, c.width) << c.scene;
    EXPECT_EQ(image.height, c.height) << c.scene;
    EXPECT_GT(CountNear(image, layout.Rect("Canvas/SceneName"), theme::kPaper, 30), 300) << c.scene;
    EXPECT_GT(CountNear(image, layout.Rect("Canvas/NotBuilt"), theme::kInk, 40), 200) << c.scene;
    const ScreenRect back = layout.Rect(c.back);
    EXPECT_GT(CountNear(image, back, theme::kAccent, 10), int(back.size().x * back.size().y * 0.4f))
        << c.scene;
    EXPECT_GT(CountNear(image, layout.Rect(c.back + "/Label"), theme::kPaper, 30), 150) << c.scene;
  }
}

}  // namespace
}  // namespace sg

namespace sg {
namespace {

// The options panel over the hub, with the sound switch on and then off, and the rating prompt.
TEST_F(ScreenshotTest, TheOptionsPanelShowsBothSwitchStatesAndTheRatingPromptItsWording) {
  const SceneLayout layout = testing::LayoutOfScene("GameMain");
  SHOOT_OR_SKIP(closed, "hub-plain", 0.5, {"--scene", "GameMain"});
  SHOOT_OR_SKIP(open, "options-on", 0.5, {"--scene", "GameMain"}, "0.2 click OptionsButton\n");
  SHOOT_OR_SKIP(off, "options-off", 0.6, {"--scene", "GameMain"},
                "0.2 click OptionsButton\n0.4 click OffAllSound\n");
  const ScreenRect window = layout.Rect("Canvas/Options/OptionsPanel/Window");
  const Rgba8 hubPixel = PixelAt(closed, window.center());
  EXPECT_GT(FractionDiffering(open, Inset(window, 0.1f), hubPixel, 10), 0.5f);
  // The sound row shows its "on" button, then its "off" button in another colour.
  const ScreenRect on = layout.Rect("Canvas/Options/OptionsPanel/Window/SoundButtonOn");
  const ScreenRect offButton = layout.Rect("Canvas/Options/OptionsPanel/Window/SoundButtonOff");
  const Vec2 probe{on.max.x - on.size().x * 0.06f, on.center().y};
  const Color onColor = layout.colors.at("Canvas/Options/OptionsPanel/Window/SoundButtonOn");
  const Color offColor = layout.colors.at("Canvas/Options/OptionsPanel/Window/SoundButtonOff");
  EXPECT_TRUE(testing::Near(PixelAt(open, probe), onColor, 12));
  const Vec2 offProbe{offButton.max.x - offButton.size().x * 0.06f, offButton.center().y};
  EXPECT_TRUE(testing::Near(PixelAt(off, offProbe), offColor, 12));
  EXPECT_FALSE(testing::Near(PixelAt(off, probe), onColor, 12));

  SHOOT_OR_SKIP(prompt, "rate-prompt", 0.5, {"--scene", "GameMain"},
                "0 pref set RateCount int 2\n");
  const ScreenRect later = layout.Rect("Canvas/RatePrompt/RatePanel/Window/LaterButton");
  const Color laterColor = layout.colors.at("Canvas/RatePrompt/RatePanel/Window/LaterButton");
  const Vec2 laterProbe{later.max.x - later.size().x * 0.06f, later.center().y};
  EXPECT_TRUE(testing::Near(PixelAt(prompt, laterProbe), laterColor, 12));
  EXPECT_FALSE(testing::Near(PixelAt(closed, laterProbe), laterColor, 12));
}

}  // namespace
}  // namespace sg

namespace sg {
namespace {

TEST_F(ScreenshotTest, TheHumanRaceMenuShowsTheRunnerInItsChosenColour) {
  const SceneLayout layout = testing::LayoutOfScene("Main Menu");
  SHOOT_OR_SKIP(first, "human-menu", 1.0, {"--scene", "Main Menu"});
  SHOOT_OR_SKIP(next, "human-menu-right", 1.0, {"--scene", "Main Menu"}, "0.5 click Right\n");
  const ScreenRect play = layout.Rect("Canvas/Play");
  const Vec2 playProbe{play.max.x - play.size().x * 0.05f, play.center().y};
  EXPECT_TRUE(testing::Near(PixelAt(first, playProbe), layout.colors.at("Canvas/Play"), 12));
  // The runner stands between the colour arrows; another colour repaints it.
  const ScreenRect left = layout.Rect("Canvas/Left"), right = layout.Rect("Canvas/Right");
  const ScreenRect figure{{left.max.x + 20, left.min.y - 80}, {right.min.x - 20, left.max.y + 80}};
  const Rgba8 background = PixelAt(first, {6, float(first.height) * 0.45f});
  EXPECT_GT(FractionDiffering(first, figure, background, 20), 0.25f);
  EXPECT_GT(FractionDiffering(next, figure, PixelAt(first, figure.center()), 30), 0.1f);
}

TEST_F(ScreenshotTest, AHumanRaceLevelShowsItsCourseAndTheSpeedButtonOnlyWithVideos) {
  const SceneLayout layout = testing::LayoutOfScene("lvl 1");
  SHOOT_OR_SKIP(withVideo, "human-level", 6.0, {"--scene", "lvl 1", "--autopilot"},
                "0 pref set videoAppear int 1\n");
  SHOOT_OR_SKIP(noVideo, "human-level-novideo", 6.0,
                {"--scene", "lvl 1", "--autopilot", "--host-video", "0"},
                "0 pref set videoAppear int 0\n");
  // The course fills much of the view: most rows are not one flat colour.
  const Rgba8 corner = PixelAt(withVideo, {4, float(withVideo.height) - 4});
  const ScreenRect view{{0, 0}, {float(withVideo.width), float(withVideo.height)}};
  EXPECT_GT(FractionDiffering(withVideo, view, corner, 20), 0.2f);
  const ScreenRect speed = layout.Rect("Canvas/SpeedBtn");
  const Color speedColor = layout.colors.at("Canvas/SpeedBtn");
  const Vec2 probe{speed.max.x - speed.size().x * 0.06f, speed.center().y};
  EXPECT_TRUE(testing::Near(PixelAt(withVideo, probe), speedColor, 14));
  EXPECT_FALSE(testing::Near(PixelAt(noVideo, probe), speedColor, 14));
}

}  // namespace
}  // namespace sg

namespace sg {
namespace {

// Rows (screen coordinates, from the bottom) holding the player's red runner: the lowest and the
// highest row with a few strongly red pixels. The bots' skins and the course colours are not
// that red.
std::pair<int, int> RedRows(const PixelImage& image) {
  int low = image.height, high = -1;
  for (int y = 0; y < image.height; ++y) {
    int red = 0;
    for (int x = 0; x < image.width; x += 2) {
      const Rgba8 p = PixelAt(image, {float(x), float(y)});
      red += p.r > 110 && p.g < 0.4f * p.r && p.b < 0.4f * p.r;
    }
    if (red >= 3) {
      low = std::min(low, y);
      high = std::max(high, y);
    }
  }
  return {low, high};
}

// The ground around the player's runner's feet, from a little below its lowest red row to a
// little above it, from its left edge to well past its right (where the sun throws its shadow).
// The lit ground is the region's commonest colour (levels pick it at random); shaded pixels are
// that colour darkened to at most `darkest` of its brightness.
struct GroundShade {
  Rgba8 lit;
  int litPixels = 0;
  int shaded = 0;
};
GroundShade GroundAroundFeet(const PixelImage& image, int feetRow, float darkest) {
  const auto isRed = [](Rgba8 p) { return p.r > 110 && p.g < 0.4f * p.r && p.b < 0.4f * p.r; };
  int left = image.width, right = -1;
  for (int y = feetRow; y < std::min(image.height, feetRow + 60); ++y) {
    for (int x = 0; x < image.width; ++x) {
      if (isRed(PixelAt(image, {float(x), float(y)}))) {
        left = std::min(left, x);
        right = std::max(right, x);
      }
    }
  }
  std::vector<Rgba8> pixels;
  for (int y = std::max(0, feetRow - 15); y < std::min(image.height, feetRow + 30); ++y) {
    for (int x = std::max(0, left - 20); x < std::min(image.width, right + 120); ++x)
      pixels.push_back(PixelAt(image, {float(x), float(y)}));
  }
  const auto bin = [](Rgba8 p) { return (p.r / 16) * 256 + (p.g / 16) * 16 + p.b / 16; };
  std::vector<int> counts(4096, 0);
  for (const Rgba8 p : pixels)
    ++counts[size_t(bin(p))];
  const int common = int(std::max_element(counts.begin(), counts.end()) - counts.begin());
  GroundShade out;
  for (const Rgba8 p : pixels) {
    if (bin(p) == common) {
      out.lit = p;
      ++out.litPixels;
    }
  }
  // Bright lit channels clip at 255, so a shadow darkens each channel by its own share; it
  // keeps the ground's strongest channel and darkens none of them less than not at all.
  const float litSum = float(out.lit.r + out.lit.g + out.lit.b);
  const auto strongest = [](Rgba8 p) { return p.r >= p.g && p.r >= p.b ? 0 : p.g >= p.b ? 1 : 2; };
  for (const Rgba8 p : pixels) {
    const float k = float(p.r + p.g + p.b) / std::max(litSum, 1.0f);
    const bool darkened = p.r <= out.lit.r + 4 && p.g <= out.lit.g + 4 && p.b <= out.lit.b + 4 &&
                          strongest(p) == strongest(out.lit);
    out.shaded += k > 0.3f && k <= darkest && darkened && !isRed(p) ? 1 : 0;
  }
  return out;
}

TEST_F(ScreenshotTest, TheHumanRaceFramesThePlayersRunnerAndItsResults) {
  const std::vector<std::string> race = {"--scene", "lvl 1", "--autopilot"};
  SHOOT_OR_SKIP(early, "human-level-5s", 5.0, race);
  SHOOT_OR_SKIP(late, "human-level-25s", 25.0, race);
  for (const PixelImage* image : {&early, &late}) {
    const auto [low, high] = RedRows(*image);
    // The player's runner stands at least a sixth of the screen tall...
    EXPECT_GE(high - low, image->height / 6 - 4) << low << ".." << high;
    // ...and the view is not half empty: the lower half holds the course.
    const ScreenRect lower{{0, float(image->height) * 0.1f},
                           {float(image->width), float(image->height) * 0.45f}};
    const Rgba8 sky = PixelAt(*image, {4, float(image->height) - 4});
    EXPECT_GT(FractionDiffering(*image, lower, sky, 20), 0.5f);
  }
  // At 5 s the runners run on the green start: the player's runner's shadow lies on the ground
  // beside its feet, clearly darker than the sunlit ground around it.
  const GroundShade shade = GroundAroundFeet(early, RedRows(early).first, 0.85f);
  EXPECT_GT(shade.litPixels, 1500) << "no lit ground beside the runner's feet";
  EXPECT_GT(shade.shaded, 800) << "no shadow on the ground (" << int(shade.lit.r) << ","
                               << int(shade.lit.g) << "," << int(shade.lit.b) << ")";

  // A win: the winner dances above the result card, out of the ranking's way.
  std::string boosts = "0 pref set videoAppear int 1\n";
  for (int t = 5; t <= 35; t += 10)
    boosts += std::to_string(t) + " click SpeedBtn\n";
  SHOOT_OR_SKIP(win, "human-win", 45.0, race, boosts);
  const auto [winLow, winHigh] = RedRows(win);
  EXPECT_GT(winHigh - winLow, win.height / 10) << winLow << ".." << winHigh;
  const float cardTop = float(win.height) * 0.6f;
  EXPECT_GT(float(winLow), cardTop - 20) << "the card covers the winner";
  EXPECT_GT(CountNear(win, {{0, 0}, {float(win.width), cardTop - 40}}, theme::kNight, 12),
            win.width * 100);

  // A loss: the card holds the rows there are and ends well above the bottom of the screen.
  SHOOT_OR_SKIP(loss, "human-loss", 40.0, {"--scene", "lvl 1"});
  const ScreenRect bottom{{0, 0}, {float(loss.width), float(loss.height) * 0.15f}};
  EXPECT_LT(CountNear(loss, bottom, theme::kNight, 12), loss.width * 4);
  EXPECT_GT(CountNear(loss, {{0, 0}, {float(loss.width), float(loss.height)}}, theme::kNight, 12),
            loss.width * 100);
}

// A race as the player sees it: asphalt across much of the view and the human's corner stick.
TEST_F(ScreenshotTest, ACarRaceShowsItsTrackAndTheHumansStick) {
  const SceneLayout layout = testing::LayoutOfScene("RaceMap1");
  SHOOT_OR_SKIP(race, "race", 3.0, {"--scene", "RaceMap1"}, "0 pref set PlayerNumers int 1\n");
  ASSERT_EQ(race.width, 960);
  const ScreenRect view{{0, 0}, {float(race.width), float(race.height)}};
  const int pixels = race.width * race.height;
  EXPECT_GT(CountNear(race, view, Color::Rgb8(92, 96, 108), 6), pixels / 8) << "asphalt";
  const ScreenRect ring = layout.Rect("Canvas/PlayerJoystick1");
  const Rgba8 grass = PixelAt(race, {4, 4});
  EXPECT_GT(FractionDiffering(race, Inset(ring, 0.2f), grass, 20), 0.5f) << "the stick";
}

// Soccer as four players see it: the pitch fills the middle, the band above it (score and
// clock) holds no grass, and every colour's footballer shows in its own colour.
TEST_F(ScreenshotTest, ASoccerMatchShowsThePitchTheHudBandAndEveryColour) {
  SHOOT_OR_SKIP(shot, "soccer", 2.0, {"--scene", "Soccer"}, "0 pref set PlayerNumers int 4\n");
  const float w = float(shot.width), h = float(shot.height);
  const Color grass = Color::Rgb8(74, 170, 92);
  EXPECT_GT(CountNear(shot, {{w * 0.25f, h * 0.2f}, {w * 0.75f, h * 0.9f}}, grass, 30),
            int(w * h * 0.12f))
      << "the pitch";
  EXPECT_EQ(CountNear(shot, {{w * 0.3f, h * 0.86f}, {w * 0.7f, h}}, grass, 30), 0)
      << "the HUD band";
  for (int slot = 0; slot < 4; ++slot) {
    EXPECT_GT(CountNear(shot, {{w * 0.2f, h * 0.17f}, {w * 0.8f, h * 0.93f}},
                        PartySlots::Colour(slot), 12),
              60)
        << PartySlots::ColourName(slot) << "'s footballer";
  }
}

}  // namespace
}  // namespace sg
