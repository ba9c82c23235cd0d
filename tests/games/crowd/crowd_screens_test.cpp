#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "games/crowd/cam_follower.h"
#include "games/crowd/crowd_manager.h"
#include "games/crowd/drag_pad.h"
#include "games/crowd/game_timer.h"
#include "games/crowd/in_game.h"
#include "games/crowd/random_name.h"
#include "games/crowd/ranking_ui.h"
#include "games/crowd/skin_selector.h"
#include "games/crowd/time_out.h"
#include "platform/core/game_object.h"
#include "platform/resources/resources.h"
#include "platform/ui/text.h"
#include "support/engine_fixture.h"

namespace sg {
namespace {

namespace fs = std::filesystem;

TEST(CrowdClock, ShowsWholeMinutesAndSeconds) {
  EXPECT_EQ(GameTimer::Format(60), "01:00");
  EXPECT_EQ(GameTimer::Format(59.9f), "00:59");
  EXPECT_EQ(GameTimer::Format(0.4f), "00:00");
  EXPECT_EQ(GameTimer::Format(125), "02:05");
  EXPECT_EQ(GameTimer::Format(-3), "00:00");
}

// Index 0, the player's own group, is skipped both ways.
TEST(CrowdSkins, TheIndexWrapsPastThePlayersOwnGroup) {
  const struct {
    int index, count, wrapped;
  } cases[] = {{10, 10, 1}, {9, 10, 9}, {0, 10, 9}, {-1, 10, 9}, {1, 10, 1}, {5, 10, 5}};
  for (const auto& c : cases)
    EXPECT_EQ(SkinSelector::Wrap(c.index, c.count), c.wrapped) << c.index;
}

// The heading follows the drag's direction; its length stops growing at the maximum distance.
TEST(CrowdDragPad, TheHeadingIsTheDragClampedToTheMaximum) {
  DragPad pad;
  pad.dpi = 100;
  pad.maxDistance = 0.3f;
  const Vec3 small = pad.DirectionFor({0, 0}, {15, 0});  // 0.15 inch right
  EXPECT_NEAR(small.x, 0.5f, 1e-5f);
  EXPECT_NEAR(small.z, 0, 1e-5f);
  const Vec3 far = pad.DirectionFor({100, 100}, {100, 400});  // 3 inches up
  EXPECT_NEAR(far.x, 0, 1e-5f);
  EXPECT_NEAR(far.z, 1, 1e-5f);
  const Vec3 diagonal = pad.DirectionFor({0, 0}, {-300, -300});
  EXPECT_NEAR(std::hypot(diagonal.x, diagonal.z), 1, 1e-4f);
  EXPECT_LT(diagonal.x, 0);
  EXPECT_LT(diagonal.z, 0);
}

TEST(CrowdCamera, BacksOffWithThePeopleInViewUpToItsFarthest) {
  camFollower camera;
  camera.remapDistance = {10, 30};
  EXPECT_FLOAT_EQ(camera.DistanceFor(0), 10);
  EXPECT_FLOAT_EQ(camera.DistanceFor(50), 20);
  EXPECT_FLOAT_EQ(camera.DistanceFor(100), 30);
  EXPECT_FLOAT_EQ(camera.DistanceFor(400), 30);
}

GroupRef NamedGroup(int id, int count, std::string name, Color colour = Color::White()) {
  auto g = std::make_shared<GroupData>();
  g->groupId = id;
  g->GroupCount = count;
  g->LeaderName = std::move(name);
  g->groupColor = colour;
  return g;
}

class CrowdScreensTest : public testing::EngineFixture {
 protected:
  static Text* MakeText(const std::string& name, const std::string& text = "?") {
    Text* t = GameObject::Create(name)->AddComponent<Text>();
    t->text = text;
    return t;
  }
};

// The final table fills as many rows as there are groups; rows past them stay blank.
TEST_F(CrowdScreensTest, TheFinalTableLeavesRowsPastTheGroupsBlank) {
  auto* table = GameObject::Create("TimeOutPanel")->AddComponent<TimeOut>();
  for (int i = 0; i < TimeOut::kRows; ++i) {
    table->name[size_t(i)] = MakeText("name" + std::to_string(i));
    table->rank[size_t(i)] = MakeText("rank" + std::to_string(i));
  }
  table->Fill({NamedGroup(2, 7, "Big"), NamedGroup(1, 3, "Small"), NamedGroup(0, -1, "Out")});
  const std::vector<std::string> names = {"Big", "Small", "Out", "", "", ""};
  const std::vector<std::string> ranks = {"7 人", "3 人", "-1 人", "", "", ""};
  for (int i = 0; i < TimeOut::kRows; ++i) {
    EXPECT_EQ(table->name[size_t(i)]->text, names[size_t(i)]) << i;
    EXPECT_EQ(table->rank[size_t(i)]->text, ranks[size_t(i)]) << i;
  }
}

// Lines 1 and 2 show while two groups are alive, line 3 while three are; each in its colour.
TEST_F(CrowdScreensTest, TheLiveLinesNeedTwoGroupsAliveAndThreeForTheThird) {
  Text* lines[3] = {MakeText("l1"), MakeText("l2"), MakeText("l3")};
  const Color red = Color::Rgb8(230, 60, 60);
  InGame::FillLines({NamedGroup(3, 9, "Red", red), NamedGroup(1, 4, "Blue")}, lines, true);
  EXPECT_EQ(lines[0]->text, "#1 Red  9");
  EXPECT_EQ(lines[1]->text, "#2 Blue  4");
  EXPECT_EQ(lines[2]->text, "?");
  EXPECT_EQ(lines[0]->color, red);
  InGame::FillLines({NamedGroup(3, 2, "Solo")}, lines, true);
  EXPECT_EQ(lines[0]->text, "#1 Red  9");  // one group left: the lines stay as they were
  InGame::FillLines({NamedGroup(3, 2, "A"), NamedGroup(1, 1, "B"), NamedGroup(2, 0, "C")}, lines,
                    false);
  EXPECT_EQ(lines[2]->text, "C  0");
}

// The strip starts blank and keeps its stand-in play button until the match runs; then it shows
// "name  count" in each group's colour, the third line only while three groups are alive.
TEST_F(CrowdScreensTest, TheRankingStripShowsTheLiveTopThreeOnceTheMatchRuns) {
  auto* manager = GameObject::Create("GameManager")->AddComponent<CrowdManager>();
  auto* strip = GameObject::Create("Ranking")->AddComponent<rankingUi>();
  GameObject* play = GameObject::Create("DummyPlay");
  strip->dummyPlaybutton = play;
  strip->firstText = MakeText("r1");
  strip->secondText = MakeText("r2");
  strip->thirdText = MakeText("r3");
  const Color red = Color::Rgb8(230, 60, 60);
  const GroupRef blue = NamedGroup(0, 4, "Blue");
  const GroupRef big = NamedGroup(1, 9, "Red", red);
  manager->groups = {blue, big};
  Frame();
  EXPECT_EQ(strip->firstText->text, "");
  EXPECT_EQ(strip->thirdText->text, "");
  EXPECT_TRUE(play->activeSelf()) << "before the match the stand-in stays";

  manager->sortedLiveGroups = {big, blue};
  CrowdManager::matchStarted = true;
  Frame();
  EXPECT_FALSE(play->activeSelf());
  EXPECT_EQ(strip->firstText->text, "Red  9");
  EXPECT_EQ(strip->firstText->color, red);
  EXPECT_EQ(strip->secondText->text, "Blue  4");
  EXPECT_EQ(strip->thirdText->text, "") << "two groups alive: no third line";

  const GroupRef third = NamedGroup(2, 1, "Green");
  manager->groups.push_back(third);
  manager->sortedLiveGroups = {big, blue, third};
  big->GroupCount = 10;
  Frame();
  EXPECT_EQ(strip->firstText->text, "Red  10") << "refreshed every frame";
  EXPECT_EQ(strip->thirdText->text, "Green  1");
  CrowdManager::matchStarted = false;
}

// The leader names come from the resource "name" (lines ending "\r\n", empty ones dropped); a
// missing or empty resource gives empty names instead of failing.
TEST_F(CrowdScreensTest, LeaderNamesComeFromTheResourceAndAreEmptyWithoutOne) {
  const std::string saved = Resources::assetDir();
  const fs::path dir = fs::temp_directory_path() / "crowd_names_test";
  fs::remove_all(dir);
  fs::create_directories(dir / "text");
  Resources::SetAssetDir(dir.string());

  RandomName::LoadPlayerNameText();  // missing
  EXPECT_TRUE(RandomName::names.empty());
  EXPECT_EQ(RandomName::getRandomName(), "");

  std::ofstream(dir / "text" / "name.txt") << "";
  RandomName::LoadPlayerNameText();  // empty
  EXPECT_EQ(RandomName::getRandomName(), "");

  std::ofstream(dir / "text" / "name.txt") << "Ann\r\n\r\nBo\r\nCy\r\n";
  RandomName::LoadPlayerNameText();
  EXPECT_EQ(RandomName::names, (std::vector<std::string>{"Ann", "Bo", "Cy"}));
  for (int i = 0; i < 20; ++i) {
    const std::string name = RandomName::getRandomName();
    EXPECT_TRUE(name == "Ann" || name == "Bo" || name == "Cy") << name;
  }
  Resources::SetAssetDir(saved);
  fs::remove_all(dir);
}

}  // namespace
}  // namespace sg
