// The bank in its real scene: the money spawner's four bags and its 0.7 s rhythm, deposits for
// the bank's owner, bags lost to cars for good, the bank bots' caution, the set-up table and the
// 85 s end.
#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <set>

#include "party/chicken_crossing/chikken_fixture.h"
#include "party/minigames/bank/add_money_count_script.h"
#include "party/minigames/bank/bankgame_controller.h"
#include "party/minigames/bank/money_spawner.h"
#include "party/minigames/bank/street/bank_street.h"
#include "party/minigames/chicken_crossing/hit_controller.h"
#include "platform/physics2d/box_collider2d.h"
#include "platform/random/random.h"

namespace sg::testing {
namespace {

constexpr const char* kScene = "BankGame";

// The accessors look their component up on each call, so they stay right when a test loads the
// scene again inside a loop.
class BankMatchTest : public StreetFixture {
 protected:
  BankgameController& game() {
    return *GameObject::Find("Main Camera")->GetComponent<BankgameController>();
  }
  MoneySpawner& money() { return *GameObject::Find("Main Camera")->GetComponent<MoneySpawner>(); }
  Vec2 Bank(int slot) { return BankStreet().homes[size_t(slot)]; }
  // A bag in a walker's hands is not counted: with four in the street, a pick-up leaves 3.
  size_t Bags() { return Live(chikken_tags::kChikken).size(); }
  // Four humans standing still and no traffic.
  void StartQuiet(bool tournament = false) {
    StartMatch(kScene, 4, 0, tournament);
    StopTraffic();
  }
  // Stands in for a car once the traffic is stopped: the car tag on a collider that stays put and
  // is small enough (0.1 by 0.1) to be set against one chosen object.
  GameObject* Block(Vec2 at) {
    GameObject* block = GameObject::Create("Block");
    block->SetTag(chikken_tags::kCar);
    block->transform().SetPosition({at, 0});
    block->AddComponent<BoxCollider2D>()->SetSize({0.1f, 0.1f});
    return block;
  }
};

TEST_F(BankMatchTest, FourBagsAtMostOneEveryPointSevenSecondsAndAPickUpRestartsTheWait) {
  StartQuiet();
  EXPECT_EQ(Bags(), 1u) << "one bag as the scene starts";
  RunTo(0.65);
  EXPECT_EQ(Bags(), 1u);
  RunTo(0.75);
  EXPECT_EQ(Bags(), 2u);
  // Bags come at 0, 0.7, 1.4 and 2.1 s, so the fourth is there by 2.2 s. Running on to 6 s leaves
  // time for five more waits, which must add nothing.
  RunTo(2.2);
  EXPECT_EQ(Bags(), 4u);
  RunTo(6);
  EXPECT_EQ(Bags(), 4u) << "no fifth bag";
  EXPECT_EQ(money().SpawnCount, 4);
  std::set<std::string> names;
  for (GameObject* bag : Live(chikken_tags::kChikken))
    names.insert(bag->name());
  // A bag bears the name of its point and the set drops duplicates, so four names mean four
  // different points.
  EXPECT_EQ(names.size(), 4u) << "each on its own point";

  GameObject* taken = Live(chikken_tags::kChikken).front();
  const std::string point = taken->name();
  MoveTo(0, PositionOf(taken));
  Frames(3);
  ASSERT_TRUE(Walker(0)->IsHaveChikken);
  // Read up to three frames after the real pick-up, so the checks at 0.6 and 0.8 s leave a margin
  // on both sides of the 0.7 s wait. Had the wait run on while the street was full, the new bag
  // would come at once.
  const double pickedAt = Now();
  EXPECT_EQ(money().SpawnCount, 3);
  EXPECT_EQ(money().AddName, point);
  bool free = false;
  for (const Ref<GameObject>& p : money().Points)
    free = free || (p && p->name() == point);
  EXPECT_TRUE(free) << "its point is free again";
  RunTo(pickedAt + 0.6);
  EXPECT_EQ(Bags(), 3u) << "the pick-up restarted the wait";
  RunTo(pickedAt + 0.8);
  EXPECT_EQ(Bags(), 4u);
}

TEST_F(BankMatchTest, ABankCountsForItsOwnerWhoeverBringsTheBag) {
  // The carrier's own bank, another colour's bank, and a pair without slot 0. For {0, 3} the
  // expected count is {0, 0, 0, 1}: the point goes to slot 3, not to the carrier.
  const struct { int carrier, bank; } cases[] = {{0, 0}, {0, 3}, {2, 1}};
  for (const auto& c : cases) {
    SCOPED_TRACE(::testing::Message() << "carrier " << c.carrier << " bank " << c.bank);
    StartQuiet();
    RunTo(1.3);
    PickUpNear(c.carrier, {0, 0});
    MoveTo(c.carrier, Bank(c.bank));
    Frames(4);
    std::array<int, 4> expected{};
    expected[size_t(c.bank)] = 1;
    EXPECT_EQ(match().ColorCount, expected);
    EXPECT_FALSE(Walker(c.carrier)->IsHaveChikken);
    EXPECT_EQ(game().HomeObject[size_t(c.bank)]->GetComponent<AddMoneyCountScript>()->deposits(),
              1);
    // The carrier keeps standing on the bank, so a contact that paid out again would show here.
    Frames(30);
    EXPECT_EQ(match().ColorCount, expected) << "one deposit per bag";
  }
}

TEST_F(BankMatchTest, AWalkerWithABagWalksThroughTheOthers) {
  StartQuiet();
  RunTo(2.3);
  ASSERT_EQ(Bags(), 4u);
  const std::vector<GameObject*> bags = Live(chikken_tags::kChikken);
  MoveTo(0, PositionOf(bags[0]));
  Frames(3);
  ASSERT_TRUE(Walker(0)->IsHaveChikken);
  // Comparing the object itself shows that the bag was not swapped for the second one, which
  // IsHaveChikken alone would not reveal.
  GameObject* carried = Walker(0)->carried.get();
  MoveTo(0, PositionOf(bags[1]));
  Frames(3);
  EXPECT_EQ(Walker(0)->carried.get(), carried);
  EXPECT_FALSE(bags[1]->isDestroyPending()) << "left lying";
  EXPECT_EQ(money().SpawnCount, 3);
}

// A car that touches the carried bag, or the walker carrying it, loses the bag: no deposit, and
// it does not come back to the street.
TEST_F(BankMatchTest, ACarTakesTheBagForGoodWhetherItHitsTheBagOrItsCarrier) {
  for (const bool bagOnly : {true, false}) {
    SCOPED_TRACE(bagOnly ? "the bag" : "the carrier");
    StartQuiet();
    RunTo(2.3);
    PickUpNear(0, {-3, -0.4f});
    ChikkenPlayer* red = Walker(0);
    const Vec3 bag = red->carried->transform().position();
    const Vec2 ahead = red->heading();
    // Read after the pick-up, which has already taken the bag off the count. An equal count after
    // the hit means the loss neither adds the bag back nor takes it off twice.
    const int before = money().SpawnCount;
    // The block goes just beyond the bag along the walker's heading, or behind the walker's back,
    // so that the two kinds of hit are tried separately.
    if (bagOnly)
      Block(Vec2{bag.x, bag.y} + ahead * 0.2f);
    else
      Block(PositionOf(0) - ahead * 0.3f);
    Frames(3);
    EXPECT_FALSE(red->IsHaveChikken);
    EXPECT_FALSE(red->carried);
    EXPECT_FALSE(red->gameObject().activeSelf()) << "knocked down";
    EXPECT_EQ(money().SpawnCount, before) << "the lost bag is not back in the street";
    // A later visit to the walker's own bank must pay nothing, so the loss also holds beyond the
    // moment of the hit.
    RunTo(Now() + 1.6);
    MoveTo(0, Bank(0));
    Frames(4);
    EXPECT_EQ(match().ColorCount, (std::array<int, 4>{}));
  }
}

TEST_F(BankMatchTest, ABankBotOnItsWayToABagWaitsForTheTraffic) {
  StartQuiet();
  RunTo(1.3);
  ChikkenPlayer* bot = Walker(0);
  bot->autopilot = true;
  // The autopilot needs a few frames to choose a bag and turn, because the block is placed along
  // the heading it has by then.
  Frames(3);
  const Vec2 from = PositionOf(0);
  Block(from + bot->heading() * 1.5f);
  Frames(30);
  EXPECT_LT(Vec2::Distance(PositionOf(0), from), 0.05f);
  // Tells waiting from being knocked down or held: the bot could walk but stays where it is.
  EXPECT_TRUE(bot->CanMove);
}

TEST_F(BankMatchTest, TheSetUpTableGivesBanksToTheColoursTakingPart) {
  // NeedBot matters in the rows with two humans: 0 leaves two colours out, 1 fills all four. One
  // human gets three bots even with NeedBot 0, while three humans play without a fourth.
  const struct {
    int humans, needBot;
    std::array<bool, 4> plays;
  } cases[] = {{1, 0, {true, true, true, true}},
               {2, 0, {true, true, false, false}},
               {2, 1, {true, true, true, true}},
               {3, 0, {true, true, true, false}},
               {4, 0, {true, true, true, true}}};
  for (const auto& c : cases) {
    SCOPED_TRACE(::testing::Message() << c.humans << " humans, NeedBot " << c.needBot);
    StartMatch(kScene, c.humans, c.needBot, false);
    for (int slot = 0; slot < 4; ++slot) {
      EXPECT_EQ(game().HomeObject[size_t(slot)]->activeSelf(), c.plays[size_t(slot)]) << slot;
      EXPECT_EQ(Walker(slot)->gameObject().activeSelf(), c.plays[size_t(slot)]) << slot;
      // A colour left out is not a bot either: with two humans and NeedBot 0, slot 2 expects false
      // although it lies past the humans.
      EXPECT_EQ(Walker(slot)->IsAIPlayer, slot >= c.humans && c.plays[size_t(slot)]) << slot;
    }
  }
}

TEST_F(BankMatchTest, EightyFiveSecondsWithoutADepositIsADrawAndNothingCountsAfter) {
  StartMatch(kScene, 2, 0, true);
  StopTraffic();
  // The clock starts with the match at 1.2 s, so the end falls at 1.2 + 85 = 86.2 s, between the
  // two checks.
  RunTo(86.1);
  ASSERT_FALSE(match().IsGameOver);
  RunTo(86.3);
  ASSERT_TRUE(match().IsGameOver);
  EXPECT_TRUE(match().GameOverTie->activeSelf());
  EXPECT_EQ(ResultKeys(), (std::array<int, 4>{0, 0, 0, 0}));
  PickUpNear(1, {3, 0});
  MoveTo(1, Bank(1));
  Frames(4);
  EXPECT_EQ(match().ColorCount, (std::array<int, 4>{}));
}

TEST_F(BankMatchTest, BotsOnlyMatchesDepositAndEndOnTheClock) {
  // One human on autopilot plus three bots, with the traffic left running.
  StartMatch(kScene, 1, 0, false, /*autopilot=*/true);
  RunTo(86.3);
  ASSERT_TRUE(match().IsGameOver);
  int total = 0;
  for (int n : match().ColorCount)
    total += n;
  // Summed over the four colours, so the check does not depend on which of them does well.
  EXPECT_GT(total, 8) << "bots carry bags home";
}

// Each match draws which way the traffic runs; either way the lane at y and the one at -y run
// opposite ways, so the homes of both diagonals meet the same traffic.
TEST_F(BankMatchTest, EachMatchDrawsTheTrafficsWayAndKeepsItPointSymmetric) {
  std::set<int> ways;
  for (uint64_t seed = 1; seed <= 12; ++seed) {
    // Seeded before the scene loads, so that the draw for the traffic follows from the seed and
    // the twelve matches come out the same on each run.
    Random::InitState(seed);
    StartMatch(kScene, 4, 0, false);
    std::map<float, float> heading;  // lane height -> the way its cars drive along x
    for (CarSpawner* spawner : GameObject::FindObjectsOfType<CarSpawner>()) {
      const Transform& t = spawner->gameObject().transform();
      heading[t.position().y] = t.up().x;
    }
    // One entry per lane height. The lookups below use operator[], which adds a 0 for a height it
    // does not find; two such zeros would pass the symmetry check, but not the one that wants a
    // length of 1.
    ASSERT_EQ(heading.size(), BankStreet().lanes.size());
    for (const LaneData& lane : BankStreet().lanes) {
      EXPECT_NEAR(heading[lane.y], -heading[-lane.y], 1e-4f) << lane.y;
      EXPECT_NEAR(std::abs(heading[lane.y]), 1, 1e-4f);
    }
    // The first lane's sign stands for the whole match, so two different values in the set mean
    // both ways were drawn.
    ways.insert(heading[BankStreet().lanes.front().y] > 0 ? 1 : -1);
  }
  EXPECT_EQ(ways.size(), 2u) << "both ways come up";
}

}  // namespace
}  // namespace sg::testing
