// Falling off the platform, the drop-out order and the end of a sumo match.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "party/minigames/sumo/sumo_ring.h"
#include "party/minigames/sumo/sumo_tags.h"
#include "party/sumo/sumo_fixture.h"
#include "platform/core/game_object.h"
#include "platform/physics2d/circle_collider2d.h"
#include "platform/time/time.h"

namespace sg {
namespace {

using testing::SumoFixture;
using Names = std::vector<std::string>;

class SumoFallsTest : public SumoFixture {};

// A wrestler pushed off: it shrinks at once, splashes 0.15 s later and is gone; in a tournament
// its name is reported at once.
TEST_F(SumoFallsTest, AWrestlerOffThePlatformShrinksSplashesAndIsGone) {
  StartSumo({.playerNumers = 4, .tournament = true});
  RunToStart();
  PushIntoWater(2);
  Step();
  SumoPlayer* green = Wrestler(2);
  ASSERT_NE(green, nullptr);
  EXPECT_TRUE(green->isFalling());
  EXPECT_NEAR(green->transform().localScale().x, 0.7f, 1e-5);
  EXPECT_EQ(match().Names, Names{"PlayerGreen"});
  EXPECT_EQ(Splashes(), 0);
  RunSeconds(0.1);
  EXPECT_NE(Wrestler(2), nullptr);
  RunSeconds(0.1);
  EXPECT_EQ(Wrestler(2), nullptr);
  EXPECT_EQ(Splashes(), 1);
  EXPECT_FALSE(match().IsGameOver);
}

// The mended fault: a wrestler that leaves several Ground areas, in one step or one after the
// other, falls once: one name, one splash.
TEST_F(SumoFallsTest, AWrestlerFallsOnceWhateverAreasItLeaves) {
  StartSumo({.playerNumers = 4, .tournament = true});
  // A second area over the first, as a platform made of two pieces would have.
  GameObject* extra = GameObject::Create("ExtraGround");
  auto* area = extra->AddComponent<CircleCollider2D>();
  area->SetIsTrigger(true);
  area->SetRadius(3.5f);  // a wrestler is in it up to 4 from the middle
  RunToStart();
  ASSERT_TRUE(extra->CompareTag(sumo_tags::kGround)) << "the wrestlers stand in it";

  PushIntoWater(3);  // leaves both areas in the same step
  Step();
  EXPECT_EQ(match().Names, Names{"PlayerYellow"});
  RunSeconds(0.5);
  EXPECT_EQ(Splashes(), 1);

  // Blue stands in both, leaves the small one first, then the platform.
  Place(1, {4.6f, -1.3f});
  Step();
  EXPECT_TRUE(Wrestler(1)->isFalling());
  Place(1, {20, -1.3f});
  Step();
  EXPECT_EQ(match().Names, (Names{"PlayerYellow", "PlayerBlue"}));
  RunSeconds(0.5);
  EXPECT_EQ(Splashes(), 2);
}

// Names holds the drop-out order; two that fall in one step share the better place.
TEST_F(SumoFallsTest, NamesFollowTheFallsAndTheLastOneStandingWins) {
  StartSumo({.playerNumers = 4, .tournament = true});
  RunToStart();
  PushIntoWater(3);
  Step();
  RunSeconds(0.3);
  PushIntoWater(1);
  PushIntoWater(2);
  Step();
  EXPECT_EQ(match().Names, (Names{"PlayerYellow", "PlayerBlue", "PlayerGreen"}));
  Frame();
  ASSERT_TRUE(match().IsGameOver);
  EXPECT_EQ(Banners(), (std::array<bool, 4>{true, false, false, false}));
  EXPECT_FALSE(TieShown());
  // Red 3; blue and green fell together: both take second place's 2; yellow first out: 0.
  EXPECT_EQ(ResultKeys(), (std::array<int, 4>{3, 2, 2, 0}));
  EXPECT_FALSE(Wrestler(0)->IsSMove) << "the winner stops";
}

// Outside a tournament the match notices a fallen wrestler once it is gone.
TEST_F(SumoFallsTest, OutsideATournamentTheMatchEndsOnceTheLoserIsGone) {
  StartSumo({.playerNumers = 2});
  RunToStart();
  PushIntoWater(1);
  Step();
  EXPECT_TRUE(match().Names.empty());
  Frame();
  EXPECT_FALSE(match().IsGameOver) << "still falling";
  RunSeconds(0.2);
  ASSERT_TRUE(match().IsGameOver);
  EXPECT_EQ(Banners(), (std::array<bool, 4>{true, false, false, false}));
  EXPECT_EQ(match().Names, Names{"PlayerBlue"});
}

// The last two fall in the same step: nobody is left, a draw, nobody scores.
TEST_F(SumoFallsTest, TwoLastFallingTogetherIsADraw) {
  for (bool tournament : {true, false}) {
    SCOPED_TRACE(tournament ? "tournament" : "no tournament");
    StartSumo({.playerNumers = 2, .tournament = tournament});
    RunToStart();
    PushIntoWater(0);
    PushIntoWater(1);
    Step();
    RunSeconds(0.3);
    ASSERT_TRUE(match().IsGameOver);
    EXPECT_TRUE(TieShown());
    EXPECT_EQ(Banners(), (std::array<bool, 4>{}));
    if (tournament) {
      EXPECT_EQ(ResultKeys(), (std::array<int, 4>{0, 0, 0, 0}));
    }
  }
}

// A wrestler that falls while another is still falling: both are out, and the one that was
// still on the platform when the first fell wins (a draw needs both in the same step).
TEST_F(SumoFallsTest, AFallDuringAnotherFallLeavesTheLaterOneTheWinner) {
  StartSumo({.playerNumers = 2});
  RunToStart();
  PushIntoWater(0);
  Step();
  RunSeconds(0.05);
  PushIntoWater(1);
  Step();
  RunSeconds(0.3);
  ASSERT_TRUE(match().IsGameOver);
  EXPECT_FALSE(TieShown());
  EXPECT_EQ(Banners(), (std::array<bool, 4>{false, true, false, false}));
  EXPECT_EQ(Splashes(), 2) << "both are out";
}

// Players who never press only turn on the spot; the ring shrinks after 45 s and is gone 20 s
// later, so the match still ends.
TEST_F(SumoFallsTest, AMatchNobodyPlaysEndsWhenTheRingIsGone) {
  StartSumo({.playerNumers = 4});
  RunToStart();
  const SumoRing& ring = *game().ring;
  RunSeconds(44);
  EXPECT_FALSE(ring.isShrinking());
  EXPECT_FALSE(match().IsGameOver);
  const double limit = game().ShrinkAfter + game().ShrinkSeconds + 0.5;
  const double start = Time::timeAsDouble();
  while (!match().IsGameOver && Time::timeAsDouble() - start < limit)
    Frame();
  ASSERT_TRUE(match().IsGameOver);
  EXPECT_GT(game().playTime(), 50) << "the ring shrinks slowly";
  EXPECT_TRUE(ring.isShrinking());
  // The ice the water's edge has passed has melted.
  for (GameObject* block : GameObject::FindGameObjectsWithTag(sumo_tags::kHazard))
    EXPECT_LE(block->transform().position().xy().Length(), ring.lookRadius * ring.size());
}

// Bots alone always finish a match, well before the ring would shrink away.
TEST_F(SumoFallsTest, BotsFinishAMatch) {
  StartSumo({.playerNumers = 1, .tournament = true, .autopilot = true});
  RunToStart();
  const double start = Time::timeAsDouble();
  while (!match().IsGameOver && Time::timeAsDouble() - start < 70)
    Frame();
  ASSERT_TRUE(match().IsGameOver);
  EXPECT_EQ(match().Names.size() + (match().result().tie ? 0 : 1), 4u);
  int total = 0;
  for (int p : ResultKeys())
    total += p;
  EXPECT_GE(total, 3);
}

}  // namespace
}  // namespace sg
