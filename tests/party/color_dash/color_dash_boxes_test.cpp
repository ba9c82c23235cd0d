// The box spawner on the real floor: its timing and limits, boxes counted only once placed,
// spawn points freed by taking and by expiry.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>

#include "party/color_dash/color_dash_fixture.h"
#include "party/minigames/color_dash/color_tags.h"
#include "party/minigames/color_dash/floor/color_floor.h"

namespace sg::testing {
namespace {

class ColorDashBoxesTest : public ColorDashFixture {
 protected:
  std::vector<GameObject*> Boxes() {
    std::vector<GameObject*> boxes;
    for (std::string_view tag : {color_tags::kFinish, color_tags::kRocket}) {
      for (GameObject* box : GameObject::FindGameObjectsWithTag(tag)) {
        if (!box->isDestroyPending())
          boxes.push_back(box);
      }
    }
    return boxes;
  }
  bool PointIsFree(const std::string& name) {
    const auto& points = game().Points;
    return std::any_of(points.begin(), points.end(),
                       [&](const Ref<GameObject>& p) { return p && p->name() == name; });
  }
};

TEST_F(ColorDashBoxesTest, TheFirstColourBoxComesTwoSecondsAfterTheStart) {
  StartMatch(4, 0, false);
  RunTo(1.2 + 1.95);
  EXPECT_TRUE(Boxes().empty());
  RunTo(1.2 + 2.05);
  ASSERT_EQ(Boxes().size(), 1u);
  GameObject* box = Boxes().front();
  EXPECT_TRUE(box->CompareTag(color_tags::kFinish));
  EXPECT_EQ(game().ColorBoxCount, 1);
  // It stands on a spawn point, is named after it, and the point is no longer free.
  EXPECT_EQ(box->name(), game().PointName);
  EXPECT_FALSE(PointIsFree(box->name()));
  EXPECT_EQ(game().Points.size(), ColorDashFloor().spawnPoints.size() - 1);
}

// Left alone, the floor fills up to two colour boxes and three rocket boxes, never more; the
// counts always match the boxes standing there, each on its own point.
TEST_F(ColorDashBoxesTest, NeverMoreThanTwoColourAndThreeRocketBoxes) {
  StartMatch(4, 0, false);
  int mostColour = 0, mostRocket = 0;
  while (now() < 40) {
    Frame();
    const std::vector<GameObject*> boxes = Boxes();
    const int colour = int(std::count_if(boxes.begin(), boxes.end(), [](GameObject* b) {
      return b->CompareTag(color_tags::kFinish);
    }));
    const int rocket = int(boxes.size()) - colour;
    ASSERT_EQ(colour, game().ColorBoxCount) << "at " << now();
    ASSERT_EQ(rocket, game().RocketBoxCount) << "at " << now();
    ASSERT_LE(colour, 2);
    ASSERT_LE(rocket, 3);
    std::set<std::string> names;
    for (GameObject* b : boxes)
      names.insert(b->name());
    ASSERT_EQ(names.size(), boxes.size()) << "two boxes on one point at " << now();
    ASSERT_EQ(game().Points.size() + boxes.size(), ColorDashFloor().spawnPoints.size());
    mostColour = std::max(mostColour, colour);
    mostRocket = std::max(mostRocket, rocket);
  }
  EXPECT_EQ(mostColour, 2);
  EXPECT_EQ(mostRocket, 3);
}

// With a single spawn point the boxes that fall due while it is taken are not counted, so the
// spawner carries on once the point is free again (counting them would block it for good).
TEST_F(ColorDashBoxesTest, ABoxIsCountedOnlyWhenPlacedAndExpiryFreesItsPoint) {
  StartMatch(4, 0, false);
  GameObject* only = GameObject::Find("Spawn1");
  game().SpawnPosition = {only};
  game().Points = {only};
  RunTo(3.3);
  ASSERT_EQ(Boxes().size(), 1u);
  GameObject* first = Boxes().front();
  EXPECT_EQ(first->name(), "Spawn1");
  // Rocket boxes fall due at 4.7 and 8.2 s and a colour box at 5.5 s: no point for any.
  RunTo(10.5);
  EXPECT_EQ(Boxes().size(), 1u);
  EXPECT_EQ(game().ColorBoxCount, 1);
  EXPECT_EQ(game().RocketBoxCount, 0);
  // The first box expires 8 s after it came, with a puff, and its point is free again.
  const double expiry = 3.2 + ColorDashFloor().boxLifeTime;
  RunTo(expiry + 0.05);
  EXPECT_TRUE(Boxes().empty());
  EXPECT_NE(GameObject::Find("StarPuff(Clone)"), nullptr);
  EXPECT_EQ(game().ColorBoxCount, 0);
  EXPECT_TRUE(PointIsFree("Spawn1"));
  // The next due box (a rocket box, at 11.7 s) takes it.
  RunTo(12.0);
  ASSERT_EQ(Boxes().size(), 1u);
  EXPECT_TRUE(Boxes().front()->CompareTag(color_tags::kRocket));
  EXPECT_EQ(game().RocketBoxCount, 1);
  EXPECT_FALSE(PointIsFree("Spawn1"));
}

TEST_F(ColorDashBoxesTest, TakingABoxFreesItsPointAtOnce) {
  StartMatch(4, 0, false);
  RunTo(3.3);
  ASSERT_EQ(Boxes().size(), 1u);
  GameObject* box = Boxes().front();
  const std::string point = box->name();
  const Vec3 at = box->transform().position();
  Place(0, Vec2{at.x, at.y} + Vec2{-0.7f, 0});
  Frames(3);
  EXPECT_TRUE(Boxes().empty());
  EXPECT_EQ(game().ColorBoxCount, 0);
  EXPECT_TRUE(PointIsFree(point));
  EXPECT_EQ(game().Points.size(), ColorDashFloor().spawnPoints.size());
}

TEST_F(ColorDashBoxesTest, NoBoxesBeforeTheStartOrAfterTheEnd) {
  StartMatch(4, 0, false);
  RunTo(1.3);
  match().time = 0.5f;  // the clock runs out at about 1.8 s, before the first box is due
  RunTo(8);
  ASSERT_TRUE(match().IsGameOver);
  EXPECT_TRUE(Boxes().empty());
  EXPECT_EQ(game().ColorBoxCount, 0);
}

}  // namespace
}  // namespace sg::testing
