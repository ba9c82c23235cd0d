// Rockets and stuns on the real floor, and the end of the match: a hit player stands for 3 s
// (a second hit does not lengthen it), and after the final whistle nobody moves, paints or
// scores, a stun that runs out late included.
#include <gtest/gtest.h>

#include <array>
#include <string>

#include "party/color_dash/color_dash_fixture.h"
#include "party/minigames/color_dash/color_tags.h"
#include "party/minigames/color_dash/floor/color_floor.h"
#include "party/minigames/color_dash/rocket_script.h"
#include "party/minigames/color_dash/scenes/color_prefabs.h"

namespace sg::testing {
namespace {

class ColorDashStunTest : public ColorDashFixture {
 protected:
  // A launch of four rockets at `at`: its +x rocket flies along the middle row.
  void Launch(Vec2 at) { color_scene::RocketLaunchPrefab().Instantiate({at, 0}, Quat::Identity()); }
  // Runs frame by frame until `slot` is stunned; false after `limit` seconds.
  bool RunUntilStunned(int slot, double limit) {
    const double until = now() + limit;
    while (now() < until) {
      Frame();
      if (Painter(slot).stunned())
        return true;
    }
    return false;
  }
};

TEST_F(ColorDashStunTest, ARocketStunsForThreeSecondsAndASecondHitDoesNotLengthenIt) {
  StartMatch(4, 0, false);
  EmptySpawner();
  RunTo(1.3);
  Place(1, {2, 0});
  Frames(2);
  engine().input().KeyDown("Left");  // blue keeps pushing left all along
  Launch({-1, 0});
  ASSERT_TRUE(RunUntilStunned(1, 1.0));
  const double hit = now();
  EXPECT_FALSE(Painter(1).IsSMove);
  EXPECT_NE(Player(1)->transform().Find("DizzyStars(Clone)"), nullptr) << "stars on the player";
  EXPECT_NE(GameObject::Find("SmallExplosion(Clone)"), nullptr);
  const Vec2 stoodAt = PositionOf(1);

  RunTo(hit + 1.5);
  Launch({PositionOf(1).x - 3, PositionOf(1).y});
  RunTo(hit + 2.9);
  EXPECT_FALSE(Painter(1).IsSMove);
  EXPECT_LT((PositionOf(1) - stoodAt).Length(), 0.02f) << "stunned players stand";
  // 3 s after the first hit it walks again, although the second struck 1.5 s later.
  RunTo(hit + 3.1);
  EXPECT_TRUE(Painter(1).IsSMove);
  RunTo(hit + 3.6);
  EXPECT_LT(PositionOf(1).x, stoodAt.x - 1) << "walking left again";
  engine().input().KeyUp("Left");
}

TEST_F(ColorDashStunTest, ARocketHitsTheOneWhoTookTheBoxToo) {
  StartMatch(4, 0, false);
  EmptySpawner();
  RunTo(1.3);
  // Red takes a rocket box while blue stands in the path of its +x rocket; red then runs into
  // the path of the second launch's +y rocket.
  Place(0, {-3, 0});
  Place(1, {1, 0});
  Frames(2);
  DropBox({-2.3f, 0}, /*rocket=*/true);
  ASSERT_TRUE(RunUntilStunned(1, 1.0));
  EXPECT_FALSE(Painter(0).stunned()) << "the launch starts clear of the taker";
  Launch({-3, -2});
  EXPECT_TRUE(RunUntilStunned(0, 1.0));
}

TEST_F(ColorDashStunTest, AfterTheEndNobodyMovesPaintsOrScores) {
  StartMatch(1, 0, false, /*autopilot=*/true);  // four players on the bots' logic
  RunTo(6);
  Painter(0).MoveOff();  // its stun runs out after the final whistle
  match().time = 0.5f;
  RunTo(6.6);
  ASSERT_TRUE(match().IsGameOver);
  std::array<Vec2, 4> at;
  for (int slot = 0; slot < 4; ++slot)
    at[size_t(slot)] = PositionOf(slot);
  const std::array<int, 4> scores = match().ColorCount;

  // A fresh tile under red and a colour box against it change nothing now.
  const Vec2 fresh = ColorDashFloor().TileCentre(6, 8);
  Place(0, fresh);
  at[0] = fresh;
  const std::string before = TileAt(fresh)->name();
  RunTo(7);
  GameObject* box = DropBox(fresh + Vec2{0.7f, 0});
  RunTo(10.5);
  for (int slot = 0; slot < 4; ++slot) {
    EXPECT_FALSE(Painter(slot).IsSMove) << slot;
    EXPECT_LT((PositionOf(slot) - at[size_t(slot)]).Length(), 0.05f) << "player " << slot;
  }
  EXPECT_EQ(TileAt(fresh)->name(), before);
  EXPECT_EQ(match().ColorCount, scores);
  EXPECT_TRUE(box != nullptr && !box->isDestroyPending()) << "the box stays where it was";
}

}  // namespace
}  // namespace sg::testing
