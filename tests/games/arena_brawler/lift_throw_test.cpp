#include <gtest/gtest.h>

#include "arena_match.h"
#include "games/arena_brawler/arena_keys.h"
#include "games/arena_brawler/w_camera_follow.h"
#include "platform/prefs/pref_store.h"

namespace sg {
namespace {

using testing::ArenaTest;

class LiftThrowTest : public ArenaTest {
 protected:
  void SetUp() override {
    OpenStill();
    bots = Bots();
    ASSERT_EQ(bots.size(), 5u);
  }
  EnemyBehaviour& A() { return *bots[0]; }
  EnemyBehaviour& B() { return *bots[1]; }
  EnemyBehaviour& C() { return *bots[2]; }
  std::vector<EnemyBehaviour*> bots;
};

TEST_F(LiftThrowTest, ALiftedCharacterIsHeldStillOverItsCarriersHead) {
  A().Lift(B(), false);
  EXPECT_TRUE(B().held());
  EXPECT_TRUE(A().holding());
  EXPECT_FALSE(B().Walk);
  EXPECT_TRUE(B().IsInHand);
  EXPECT_TRUE(B().isjump);
  EXPECT_TRUE(B().rb->isKinematic());
  EXPECT_FALSE(B().box->enabled());
  EXPECT_FALSE(B().agent->enabled());
  EXPECT_EQ(B().transform().parent(), &A().transform());
  EXPECT_EQ(B().WhoShootedMe.get(), &A().gameObject());
  EXPECT_TRUE(A().HaveSomethingInTheHand);
  EXPECT_EQ(A().stat(), WCharacter::kLifting);
  EXPECT_EQ(B().stat(), WCharacter::kBeingLifted);

  RunSeconds(1.05);
  EXPECT_EQ(A().stat(), WCharacter::kCarrying);
  EXPECT_EQ(B().stat(), WCharacter::kBeingCarried);
  const Vec3 at = B().transform().localPosition();
  EXPECT_NEAR(at.x, WCharacter::kHeldAt.x, 1e-3);
  EXPECT_NEAR(at.y, WCharacter::kHeldAt.y, 1e-3);
  EXPECT_NEAR(at.z, WCharacter::kHeldAt.z, 1e-3);
  EXPECT_TRUE(B().held());  // a carrier that throws on release holds on until then
}

TEST_F(LiftThrowTest, AThrowFreesTheColliderAfterAFifthAndTheHandsAfterASecond) {
  A().Lift(B(), false);
  RunSeconds(1.2);
  FaceMiddle(A());
  A().Throw();
  EXPECT_EQ(A().stat(), WCharacter::kThrowing);
  EXPECT_FALSE(B().held());
  EXPECT_FALSE(A().holding());
  EXPECT_EQ(B().transform().parent(), nullptr);
  EXPECT_FALSE(B().rb->isKinematic());
  RunSeconds(0.15);
  EXPECT_FALSE(B().box->enabled());
  EXPECT_GT(B().rb->velocity().y, 0);  // on its way up
  RunSeconds(0.1);
  EXPECT_TRUE(B().box->enabled());
  // Hands full, so no new lift, until a second after the throw.
  RunSeconds(0.8);
  EXPECT_TRUE(A().HaveSomethingInTheHand);
  EXPECT_FALSE(A().CanLift(C()));
  RunSeconds(0.15);
  EXPECT_FALSE(A().HaveSomethingInTheHand);
  EXPECT_TRUE(A().CanLift(C()));
}

TEST_F(LiftThrowTest, AThrownCharacterThatLandsWalksAgain) {
  OnlyThese({&A(), &B()});
  A().Lift(B(), false);
  RunSeconds(1.2);
  const Vec3 from = B().transform().position();
  FaceMiddle(A());
  A().Throw();
  RunSeconds(3);
  EXPECT_FALSE(B().out());
  EXPECT_TRUE(B().Walk);
  EXPECT_FALSE(B().IsInHand);
  EXPECT_FALSE(B().isjump);
  EXPECT_TRUE(B().agent->enabled());
  EXPECT_TRUE(B().agent->isOnNavMesh());
  Vec3 moved = B().transform().position() - from;
  moved.y = 0;
  EXPECT_GT(moved.Length(), 3);  // thrown, not dropped
  EXPECT_NEAR(B().transform().position().y, 0, 0.2);
}

// Letting go twice must not fling a character that is no longer held.
TEST_F(LiftThrowTest, ASecondThrowActsOnNobody) {
  A().Lift(B(), false);
  RunSeconds(1.2);
  FaceMiddle(A());
  A().Throw();
  RunSeconds(0.3);
  const float rising = B().rb->velocity().y;
  FaceMiddle(A());
  A().Throw();
  RunSeconds(0.05);
  EXPECT_LT(B().rb->velocity().y, rising);
  EXPECT_EQ(A().stat(), WCharacter::kThrowing);
}

TEST_F(LiftThrowTest, ABotCarrierThrowsFourToSevenSecondsAfterTheLift) {
  OnlyThese({&A(), &B()});  // nobody in the way to catch the thrown one
  A().Lift(B(), true);
  RunSeconds(3.9);
  EXPECT_TRUE(B().held());
  RunSeconds(3.2);
  EXPECT_FALSE(B().held());
  EXPECT_TRUE(B().IsInHand || B().Walk);
}

// A carrier that falls off lets go first: the carried one falls on its own account and counts,
// instead of vanishing with its carrier and holding the match open.
TEST_F(LiftThrowTest, ACarrierThatFallsOffDropsWhatItCarriesFirst) {
  A().Lift(B(), false);
  RunSeconds(1.2);
  Drop(A());
  Frame();
  EXPECT_TRUE(A().out());
  EXPECT_FALSE(A().gameObject().activeSelf());
  EXPECT_FALSE(B().held());
  EXPECT_TRUE(B().gameObject().activeInHierarchy());
  EXPECT_EQ(B().transform().parent(), nullptr);
  EXPECT_TRUE(B().box->enabled());
  RunSeconds(2);
  EXPECT_TRUE(B().out());
  EXPECT_EQ(Global::KillsNumber, 2);
  EXPECT_EQ(A().kills, 1);  // its last carrier is credited, even out of the match
}

TEST_F(LiftThrowTest, NobodyLiftsWhileCarryingOrBeingCarried) {
  A().Lift(B(), false);
  struct Case {
    const char* what;
    WCharacter* lifter;
    WCharacter* lifted;
  } cases[] = {
      {"a carrier lifts another", &A(), &C()},
      {"someone lifts a carrier", &C(), &A()},
      {"someone lifts a held one", &C(), &B()},
      {"a held one lifts", &B(), &C()},
  };
  for (const Case& c : cases)
    EXPECT_FALSE(c.lifter->CanLift(*c.lifted)) << c.what;
  Bump(C(), A());
  Bump(A(), C());
  EXPECT_FALSE(C().holding());
  EXPECT_FALSE(C().held());
  EXPECT_TRUE(NobodyBothCarriesAndIsCarried());
}

// Two free bots meeting: one of them always lifts the other (no roll), and which one is not
// fixed by the order their contact reports come in.
TEST_F(LiftThrowTest, AMeetingOfTwoBotsEndsInOneLiftEitherWay) {
  OnlyThese({&A(), &B()});
  int byA = 0, byB = 0;
  for (int i = 0; i < 16; ++i) {
    Meet(A(), B());
    ASSERT_NE(A().held(), B().held()) << "meeting " << i;
    EnemyBehaviour& carrier = A().holding() ? A() : B();
    (&carrier == &A() ? byA : byB)++;
    RunSeconds(1.2);
    FaceMiddle(carrier);
    carrier.Throw();
    RunSeconds(3);  // landed, and the carrier's hands free again
    ASSERT_TRUE(A().Walk && B().Walk);
    ASSERT_FALSE(A().out() || B().out());
  }
  EXPECT_GE(byA, 3);
  EXPECT_GE(byB, 3);
}

// The player meeting a bot: the player lifts it only on a roll of 2 or 3 when it has the first
// go; otherwise the bot lifts the player. Somebody always lifts.
TEST_F(LiftThrowTest, ThePlayerLiftsABotOnlyOnARollOfTwoOrThree) {
  WXGPlayerMovement& player = Player();
  OnlyThese({&A(), &player});
  int byPlayer = 0, byBot = 0;
  for (int i = 0; i < 24; ++i) {
    Meet(player, A());
    ASSERT_NE(player.held(), A().held()) << "meeting " << i;
    WCharacter& carrier = player.holding() ? static_cast<WCharacter&>(player) : A();
    if (&carrier == &player) {
      ++byPlayer;
      EXPECT_GE(player.vulnerbale, 2);
    } else {
      ++byBot;
    }
    RunSeconds(1.2);
    FaceMiddle(carrier);
    carrier.Throw();
    RunSeconds(3);
    ASSERT_TRUE(player.Walk && A().Walk);
    ASSERT_FALSE(player.out() || A().out());
  }
  EXPECT_GE(byPlayer, 3);
  EXPECT_GE(byBot, 3);
}

TEST_F(LiftThrowTest, ThrownLandingOnTheFloorGivesThePlayerItsStickBack) {
  WXGPlayerMovement& player = Player();
  OnlyThese({&A(), &player});  // nobody in the way to catch it
  A().Lift(player, false);
  RunSeconds(1.2);
  EXPECT_FALSE(player.Walk);
  FaceMiddle(A());
  A().Throw();
  RunSeconds(3);
  EXPECT_FALSE(player.out());
  EXPECT_TRUE(player.Walk);
  EXPECT_FALSE(player.IsInHand);
}

// A bot that falls credits its last carrier: a bot grows, the player grows, backs the camera
// off and adds a level.
TEST_F(LiftThrowTest, AFallCreditsAndGrowsTheLastCarrier) {
  WXGPlayerMovement& player = Player();
  const float cameraHeight = WCameraFollow::newyoffset;
  A().WhoShootedMe = &player.gameObject();
  Drop(A());
  RunSeconds(0.6);
  EXPECT_EQ(Global::KillsNumber, 1);
  EXPECT_EQ(player.kills, 1);
  EXPECT_NEAR(player.transform().localScale().x, 1.1f, 1e-3);
  EXPECT_NEAR(WCameraFollow::newyoffset, cameraHeight * 1.05f, 1e-3);
  EXPECT_EQ(PlayerPrefs::GetInt(arena_keys::kOurLevel), 1);

  B().WhoShootedMe = &C().gameObject();
  Drop(B());
  RunSeconds(0.6);
  EXPECT_NEAR(C().transform().localScale().x, 1.1f, 1e-3);
  EXPECT_NEAR(player.transform().localScale().x, 1.1f, 1e-3);
  EXPECT_EQ(PlayerPrefs::GetInt(arena_keys::kOurLevel), 1);

  // Nobody to credit: still out and counted, nobody grows.
  Drop(C());
  RunSeconds(0.6);
  EXPECT_EQ(Global::KillsNumber, 3);
  EXPECT_FALSE(C().gameObject().activeSelf());
}

}  // namespace
}  // namespace sg
