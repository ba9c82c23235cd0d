// The chicken crossing in its real scene: pen scoring, knock-downs, one chicken at a time, the
// bots' wait for traffic, both ends of the match and the traffic leaving the street.
#include <gtest/gtest.h>

#include "party/chicken_crossing/chikken_fixture.h"
#include "party/minigames/chicken_crossing/chicken_game_controller.h"
#include "party/minigames/chicken_crossing/chikken_creator.h"
#include "party/minigames/chicken_crossing/hit_controller.h"
#include "party/minigames/chicken_crossing/street/street_layout.h"
#include "party/minigames/chicken_crossing/street_car_script.h"
#include "platform/physics2d/box_collider2d.h"
#include "platform/ui/text.h"

namespace sg::testing {
namespace {

constexpr const char* kScene = "ChikkenGame";

// Every test loads the real scene and then places walkers, chickens and cars by hand, so the
// outcome depends on the rule under test and not on where the traffic happens to be.
class ChikkenMatchTest : public StreetFixture {
 protected:
  ChickenGameController& game() {
    return *GameObject::Find("Main Camera")->GetComponent<ChickenGameController>();
  }
  Vec2 Home(int slot) { return CrossingLayout().homes[size_t(slot)]; }
  ChikkenCreator& Pen(int slot) {
    return *game().HomeObject[size_t(slot)]->GetComponent<ChikkenCreator>();
  }
  // Four humans standing still and no traffic, shortly after the start.
  void StartQuiet(bool tournament = false) {
    StartMatch(kScene, 4, 0, tournament);
    // Waits until the walkers have been released before clearing the road, so a test can move them
    // straight away and the cars sent so far are gone too.
    RunTo(1.3);
    StopTraffic();
  }
};

TEST_F(ChikkenMatchTest, APenScoresForItsOwnColourWhoeverBringsTheChicken) {
  // In three of the four cases the carrier's slot differs from the pen's, which tells scoring by
  // pen apart from scoring by carrier.
  const struct { int carrier, pen; } cases[] = {{0, 0}, {0, 1}, {3, 2}, {1, 3}};
  for (const auto& c : cases) {
    SCOPED_TRACE(::testing::Message() << "carrier " << c.carrier << " pen " << c.pen);
    StartQuiet();
    PickUpNear(c.carrier, {0, 0});
    GameObject* carried = Walker(c.carrier)->carried.get();
    ASSERT_NE(carried, nullptr);
    MoveTo(c.carrier, Home(c.pen));
    Frames(4);
    std::array<int, 4> expected{};
    expected[size_t(c.pen)] = 1;
    EXPECT_EQ(match().ColorCount, expected);
    EXPECT_EQ(game().ChickenCount, 1);
    EXPECT_EQ(Pen(c.pen).flock(), 1) << "a chicken joins the pen";
    EXPECT_FALSE(Walker(c.carrier)->IsHaveChikken);
    EXPECT_FALSE(Walker(c.carrier)->carried);
    // Staying in the pen scores nothing more.
    Frames(30);
    EXPECT_EQ(game().ChickenCount, 1);
    EXPECT_EQ(game().ColorText[size_t(c.pen)]->text, "1");
  }
}

TEST_F(ChikkenMatchTest, ACarKnocksAWalkerDownForOneAndAHalfSecondsAndTakesItsChickenForGood) {
  for (const bool carrying : {true, false}) {
    SCOPED_TRACE(carrying ? "carrying" : "empty-handed");
    StartQuiet();
    if (carrying)
      PickUpNear(0, {-3, -0.3f});
    // Counted after the pick-up, so a carried chicken is already missing from this number; finding
    // the same number later shows that it was not put back.
    const size_t yard = Live(chikken_tags::kChikken).size();
    const Vec2 at{-3, -1.15f};  // a lane of the lower road
    MoveTo(0, at);
    Frames(2);
    // At the default speed of 3 the car needs about half a second for the 1.5 units. The loop
    // below stops after 60 frames, so a miss ends in a failed assertion and not in an endless
    // wait.
    SendCar(at - Vec2{1.5f, 0}, 1);
    ChikkenPlayer* red = Walker(0);
    for (int i = 0; i < 60 && red->gameObject().activeSelf(); ++i)
      Frame();
    ASSERT_FALSE(red->gameObject().activeSelf()) << "hidden while it lies on the road";
    const double hitAt = Now();
    auto* hit = GameObject::Find("HitControllerRed")->GetComponent<HitController>();
    ASSERT_TRUE(hit->knockedFigure);
    EXPECT_TRUE(hit->knockedFigure->activeSelf());
    EXPECT_LT(Vec2::Distance(PositionOf(hit->knockedFigure.get()), at), 0.6f);
    EXPECT_FALSE(red->IsHaveChikken);
    EXPECT_FALSE(red->carried);
    // The checks at 1.45 and 1.55 s bracket the moment of getting up, leaving room for the hit
    // having been noticed at a frame boundary.
    RunTo(hitAt + 1.45);
    EXPECT_FALSE(red->gameObject().activeSelf());
    RunTo(hitAt + 1.55);
    EXPECT_TRUE(red->gameObject().activeSelf()) << "up again after 1.5 s";
    EXPECT_FALSE(hit->knockedFigure->activeSelf());
    // The lost chicken does not come back to the yard, and nothing was scored.
    EXPECT_EQ(Live(chikken_tags::kChikken).size(), yard);
    EXPECT_EQ(game().ChickenCount, 0);
    // Going home after the hit shows that the walker no longer holds anything a pen would accept.
    MoveTo(0, Home(0));
    Frames(4);
    EXPECT_EQ(match().ColorCount, (std::array<int, 4>{}));
  }
}

TEST_F(ChikkenMatchTest, AWalkerCarriesOneChickenAtATime) {
  StartQuiet();
  PickUpNear(0, {-6, -0.42f});
  GameObject* first = Walker(0)->carried.get();
  const size_t yard = Live(chikken_tags::kChikken).size();
  // The chicken already taken is no longer among the live pick-ups, so the same search point now
  // gives a different one.
  MoveTo(0, PositionOf(Nearest({-6, -0.42f})));  // onto the next chicken of the row
  Frames(6);
  EXPECT_EQ(Live(chikken_tags::kChikken).size(), yard) << "walked through, not taken";
  EXPECT_EQ(Walker(0)->carried.get(), first);
}

TEST_F(ChikkenMatchTest, TwoWalkersReachingOneChickenInOneStepOnlyOneTakesIt) {
  StartQuiet();
  const size_t yard = Live(chikken_tags::kChikken).size();
  // On the road side of a chicken of the top row, clear of its neighbours.
  const Vec2 chikken = PositionOf(Nearest({-2.95f, 0.5f}));
  // Both walkers stand 0.29 from the chicken, mirrored left and right, so neither is closer and
  // both touch it in the same step.
  MoveTo(0, chikken + Vec2{-0.15f, 0.25f});
  MoveTo(1, chikken + Vec2{0.15f, 0.25f});
  Frames(4);
  EXPECT_EQ(Live(chikken_tags::kChikken).size(), yard - 1);
  // The two flags must differ: exactly one walker holds the chicken, neither both nor none.
  EXPECT_NE(Walker(0)->IsHaveChikken, Walker(1)->IsHaveChikken);
}

// A bot carrying a chicken heads home and holds still while one of its feelers sees a car: the
// one straight ahead at any distance, the side ones 30 degrees off within 0.65.
TEST_F(ChikkenMatchTest, ABotCarryingAChickenWaitsWhileAFeelerSeesACar) {
  const struct {
    const char* name;
    float ahead, left;  // where a small car-tagged block stands, from the bot along its heading
    bool waits;
  } cases[] = {
      {"far ahead", 1.9f, 0, true},
      {"ahead left, near", 0.55f, 0.5f, true},
      {"ahead right, near", 0.55f, -0.5f, true},
      {"ahead left, beyond the side feeler", 0.9f, 0.9f, false},
      {"beside", 0, 1.2f, false},
      {"behind", -1.4f, 0, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    StartQuiet();
    ChikkenPlayer* bot = Walker(0);
    PickUpNear(0, {-3, -0.32f});
    // Switched on only after the pick-up, so the walker cannot wander off while it is being put on
    // the chicken.
    bot->autopilot = true;
    Frames(3);  // it turns for home
    const Vec2 h = bot->heading();
    // The offsets in the table are relative to the heading, so the bot must have turned for home
    // before the block is placed.
    ASSERT_LT(h.y, -0.9f) << "heads down the screen";
    const Vec2 from = PositionOf(0);
    // {-h.y, h.x} is the heading turned a quarter to the left. Heading straight down, (0, -1),
    // left is +x, so 0.55 ahead and 0.5 left puts the block at (0.5, -0.55) from the bot.
    const Vec2 at = from + h * c.ahead + Vec2{-h.y, h.x} * c.left;
    GameObject* block = GameObject::Create("Block");
    block->SetTag(chikken_tags::kCar);
    block->transform().SetPosition({at, 0});
    block->AddComponent<BoxCollider2D>()->SetSize({0.2f, 0.2f});
    Frames(30);
    const float moved = Vec2::Distance(PositionOf(0), from);
    if (c.waits) {
      EXPECT_LT(moved, 0.02f);
      // Waiting is separate from being barred from moving: CanMove stays true while the bot holds
      // still.
      EXPECT_TRUE(bot->CanMove);
      DestroyImmediate(block);
      Frames(30);
      EXPECT_GT(Vec2::Distance(PositionOf(0), from), 0.3f) << "goes on once the road is clear";
    } else {
      EXPECT_GT(moved, 0.3f);
    }
    EXPECT_TRUE(bot->IsHaveChikken);
  }
}

TEST_F(ChikkenMatchTest, ABotOnItsWayToAChickenIgnoresTheTraffic) {
  StartQuiet();
  ChikkenPlayer* bot = Walker(0);
  bot->autopilot = true;
  Frames(3);  // it turns for the yard
  const Vec2 from = PositionOf(0);
  const Vec2 ahead = bot->heading();
  // A car with speed 0 stays parked 2 units ahead, a spot where a similar block stops a bot that
  // is carrying a chicken.
  SendCar(from + ahead * 2.0f, 1, 0);
  Frames(30);
  // The dot product counts only progress along the first heading, so being pushed sideways would
  // not pass.
  EXPECT_GT(Vec2::Dot(PositionOf(0) - from, ahead), 0.3f);
}

TEST_F(ChikkenMatchTest, TheTwentiethDeliveryEndsTheMatchWithTimeLeftAndNothingCountsAfter) {
  StartQuiet(/*tournament=*/true);
  // Calls the pens directly, which counts as a delivery without any walking. i runs from 0 to 18:
  // the seven multiples of 3 go to pen 1 and the other twelve to pen 2, one short of the limit.
  for (int i = 0; i < ChickenGameController::kDeliveryLimit - 1; ++i)
    Pen(i % 3 == 0 ? 1 : 2).CreateChikken();  // blue 7, green 12
  Frame();
  ASSERT_FALSE(match().IsGameOver);
  EXPECT_GT(match().time, 40);
  // No frame runs between this call and the checks, so the match has to end inside the delivery
  // itself.
  Pen(1).CreateChikken();
  EXPECT_TRUE(match().IsGameOver) << "the moment the 20th is home";
  EXPECT_EQ(match().time, 0);
  EXPECT_EQ(game().ChickenCount, 20);
  EXPECT_EQ(match().ColorCount, (std::array<int, 4>{0, 8, 12, 0}));
  // Green's 12 earns 3 and blue's 8 earns 2. Red and yellow share third place, and both get its 1
  // point.
  EXPECT_EQ(ResultKeys(), (std::array<int, 4>{1, 2, 3, 1})) << "red and yellow tie at 0";

  // A delivery after the end counts for nobody.
  PickUpNear(3, {3, 0.32f});
  MoveTo(3, Home(3));
  Frames(4);
  EXPECT_EQ(game().ChickenCount, 20);
  EXPECT_EQ(match().ColorCount, (std::array<int, 4>{0, 8, 12, 0}));
  EXPECT_EQ(Pen(3).flock(), 0);
}

TEST_F(ChikkenMatchTest, TheClockEndsAMatchAndNoDeliveryIsADraw) {
  StartMatch(kScene, 2, 0, true);
  RunTo(1.3);
  StopTraffic();
  // The two checks bracket the end of the clock, which runs for 60 s from the start of play and
  // not from the loading of the scene.
  RunTo(60.9);
  ASSERT_FALSE(match().IsGameOver);
  RunTo(61.3);
  ASSERT_TRUE(match().IsGameOver);
  EXPECT_TRUE(match().GameOverTie->activeSelf());
  // A draw writes 0 for every slot. ResultKeys gives -1 for a key that was never written, so this
  // also shows that the results were saved.
  EXPECT_EQ(ResultKeys(), (std::array<int, 4>{0, 0, 0, 0}));
}

TEST_F(ChikkenMatchTest, TwoHumansWithoutBotsGetTheirPensOnlyAndTheLoserZero) {
  StartMatch(kScene, 2, 0, true);
  RunTo(1.3);
  StopTraffic();
  for (int slot = 0; slot < 4; ++slot) {
    EXPECT_EQ(game().HomeObject[size_t(slot)]->activeSelf(), slot < 2) << slot;
    EXPECT_EQ(game().ScoreChip[size_t(slot)]->activeSelf(), slot < 2) << slot;
  }
  // Walker also searches inactive objects, so an unused slot is found here and can be checked as
  // hidden.
  EXPECT_EQ(Walker(2)->gameObject().activeSelf(), false);
  PickUpNear(0, {-3, -0.32f});
  MoveTo(0, Home(0));
  RunTo(61.3);
  ASSERT_TRUE(match().IsGameOver);
  // With two players the winner still gets 3, but the second gets 0 and not the 2 that second
  // place earns among four.
  EXPECT_EQ(ResultKeys(), (std::array<int, 4>{3, 0, 0, 0}));
}

TEST_F(ChikkenMatchTest, AHumanWalksWithItsKeysOnlyAfterTheStartAndKeepsItsFacingWhenIdle) {
  StartMatch(kScene, 4, 0, false);
  StopTraffic();
  const Vec2 early = PositionOf(0);
  // The key goes down before the start and is not pressed again, so the walker must react to a
  // held key and not only to a new press.
  engine().input().KeyDown("D");
  RunTo(1.0);
  EXPECT_LT(Vec2::Distance(PositionOf(0), early), 0.01f) << "held before the start";
  RunTo(1.8);
  engine().input().KeyUp("D");
  EXPECT_GT(PositionOf(0).x - early.x, 1.0f);
  EXPECT_LT(Vec2::Distance(PositionOf(1), CrossingLayout().homes[1]), 0.05f) << "blue stays";
  const float facing = Walker(0)->RotationAngle;
  // Angles grow counter-clockwise from facing up, so -90 is a quarter turn to the right.
  EXPECT_NEAR(facing, -90, 3) << "turned to the right";
  RunTo(2.5);
  EXPECT_NEAR(Walker(0)->RotationAngle, facing, 0.01f) << "standing still keeps it";
}

TEST_F(ChikkenMatchTest, EachHumanWalksWithItsOwnKeysAndGamepad) {
  const struct {
    const char* key;  // null: the gamepad
    int slot;
    Vec2 direction;
  } cases[] = {{"W", 0, {0, 1}},
               {"Left", 1, {-1, 0}},
               {"K", 2, {0, -1}},
               {"KP6", 3, {1, 0}},
               {nullptr, 1, {0, 1}}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.key ? c.key : "gamepad");
    StartQuiet();
    std::array<Vec2, 4> before;
    for (int slot = 0; slot < 4; ++slot)
      before[size_t(slot)] = PositionOf(slot);
    if (c.key)
      engine().input().KeyDown(c.key);
    else
      engine().input().SetGamepadAxes(c.slot, c.direction);
    // From 1.3 to 1.6 s leaves 0.3 s of walking, enough for the half unit asked for below.
    RunTo(1.6);
    if (c.key)
      engine().input().KeyUp(c.key);
    else
      engine().input().SetGamepadAxes(c.slot, {});
    // The other three slots are checked as well, so a key or gamepad that also moves somebody else
    // fails the test.
    for (int slot = 0; slot < 4; ++slot) {
      const Vec2 moved = PositionOf(slot) - before[size_t(slot)];
      if (slot == c.slot)
        EXPECT_GT(Vec2::Dot(moved, c.direction), 0.5f);
      else
        EXPECT_LT(moved.Length(), 0.05f) << slot;
    }
  }
}

TEST_F(ChikkenMatchTest, CarsLeaveTheStreetOnceTheyPassItsFarEdge) {
  StartMatch(kScene, 4, 0, false);
  RunTo(5);
  const std::vector<GameObject*> cars = Live(chikken_tags::kCar);
  ASSERT_FALSE(cars.empty()) << "every lane sends cars";
  // A Ref turns null once its object is destroyed, so it can be tested after the car is gone, when
  // a plain pointer would dangle.
  Ref<GameObject> first = cars.front();
  const auto* drive = first->GetComponent<StreetCarScript>();
  // Remaining distance over speed gives the seconds until the car is removed: with 30 units left
  // at speed 3 that is 10 s. The checks fall 0.1 s before and 0.1 s after that moment.
  const double left = (drive->Range - drive->driven()) / drive->Speed;
  RunTo(Now() + left - 0.1);
  ASSERT_TRUE(first);
  EXPECT_GT(std::abs(PositionOf(first.get()).x), CrossingLayout().halfSize.x + 3);
  RunTo(Now() + 0.2);
  EXPECT_FALSE(first) << "gone past the edge";
  // The street never fills up: at most what the lanes can hold end to end.
  RunTo(58);
  EXPECT_LT(Live(chikken_tags::kCar).size(), 40u);
  EXPECT_GT(Live(chikken_tags::kCar).size(), 4u);
}

TEST_F(ChikkenMatchTest, BotsOnlyMatchesEndAndScoreDeliveries) {
  StartMatch(kScene, 1, 0, false, /*autopilot=*/true);
  RunTo(62);
  ASSERT_TRUE(match().IsGameOver);
  EXPECT_GT(game().ChickenCount, 3) << "bots carry chickens home";
  // The pens' scores must add up to the shared delivery count, so no delivery is lost or counted
  // twice.
  int total = 0;
  for (int n : match().ColorCount)
    total += n;
  EXPECT_EQ(total, game().ChickenCount);
}

}  // namespace
}  // namespace sg::testing
