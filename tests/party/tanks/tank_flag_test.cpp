// Capture the flag: the sides each set-up makes, taking, dropping and bringing home a flag,
// respawns through the doors, and the end at the first capture.
#include <gtest/gtest.h>

#include <map>
#include <string>

#include "party/minigames/tanks/flag_game_controller.h"
#include "party/minigames/tanks/tank_tags.h"
#include "party/tanks/tank_fixture.h"
#include "platform/core/game_object.h"
#include "platform/scene/scene_manager.h"

namespace sg::testing {
namespace {

// A side's tag is the name of one of its tanks, so R marks red's side and B blue's.
constexpr const char* R = "PlayerRed";
constexpr const char* B = "PlayerBlue";

struct SidesCase {
  const char* name;
  int playerNumers;
  int needBot;
  std::map<std::string, std::string> sides;  // every tank in the match and the tag it plays under
};

class TankFlagSidesTest : public TankFixture, public ::testing::WithParamInterface<SidesCase> {};

TEST_P(TankFlagSidesTest, EveryTankPlaysForItsSide) {
  const SidesCase& c = GetParam();
  StartMatch({.scene = "TankFlag1", .playerNumers = c.playerNumers, .needBot = c.needBot});
  RunToStart();
  // Whole maps are compared, so a tank that is missing or extra fails the test as surely as a
  // wrong tag.
  std::map<std::string, std::string> sides;
  for (const Ref<GameObject>& tank : match().ActivePlayers)
    sides[tank->name()] = tank->tag();
  EXPECT_EQ(sides, c.sides);
}

// Three tanks a side. A lone player gets all six even with needBot at 0.
const std::map<std::string, std::string> kSixTanks = {{"PlayerRed", R},    {"PlayerYellow", R},
                                                      {"PlayerOrange", R}, {"PlayerBlue", B},
                                                      {"PlayerGreen", B},  {"PlayerViolet", B}};

// Without bots, orange and violet stay out: two players are one against one, three are red against
// blue and green, and with four yellow joins red.
INSTANTIATE_TEST_SUITE_P(
    SetUps, TankFlagSidesTest,
    ::testing::Values(
        SidesCase{"OnePlayer", 1, 0, kSixTanks}, SidesCase{"TwoPlayersWithBots", 2, 1, kSixTanks},
        SidesCase{"ThreePlayersWithBots", 3, 1, kSixTanks},
        SidesCase{"FourPlayersWithBots", 4, 1, kSixTanks},
        SidesCase{"TwoPlayers", 2, 0, {{"PlayerRed", R}, {"PlayerBlue", B}}},
        SidesCase{"ThreePlayers", 3, 0, {{"PlayerRed", R}, {"PlayerBlue", B}, {"PlayerGreen", B}}},
        SidesCase{"FourPlayers",
                  4,
                  0,
                  {{"PlayerRed", R}, {"PlayerBlue", B}, {"PlayerGreen", B}, {"PlayerYellow", R}}}),
    [](const auto& info) { return std::string(info.param.name); });

class TankFlagTest : public TankFixture {
 protected:
  void Begin(int players, bool tournament) {
    StartMatch({.scene = "TankFlag1", .playerNumers = players, .tournament = tournament});
    RunToStart();
    game = GameObject::Find("Main Camera")->GetComponent<FlagGameController>();
    // Begin leaves needBot at 0, so with two or more players slots 0 to players - 1 are exactly
    // the tanks in play.
    for (int slot = 0; slot < players; ++slot)
      Freeze(*Core(slot), {-1.5f + 1.0f * float(slot), 5.6f}, 90);
    Frame();
  }
  // Drives `tank` onto a point (placed there, as a long move is).
  void Put(TankCore& tank, Vec2 at) {
    Freeze(tank, at, 90);
    // Three frames give the contact with a flag time to be handled before the caller checks.
    Frames(3);
  }
  GameObject* RedFlag() { return game->Flag[0].get(); }
  GameObject* BlueFlag() { return game->Flag[1].get(); }

  FlagGameController* game = nullptr;
};

TEST_F(TankFlagTest, ATankTakesTheEnemyFlagAndACarrierHitSendsItHome) {
  Begin(2, false);
  TankCore* red = Core(0);
  TankCore* blue = Core(1);
  Put(*blue, RedFlag()->transform().position().xy());
  // Two different flags: game->Flag holds those standing at home, while the tank's own Flag shows
  // that it carries one.
  EXPECT_FALSE(RedFlag()->activeSelf());
  EXPECT_TRUE(blue->IsGetFlag);
  EXPECT_TRUE(blue->Flag->activeSelf());

  Put(*red, {-3.5f, 0.2f});
  Put(*blue, {-6.2f, -2.0f});
  // The shell starts 2 units below blue and flies straight up into it.
  FireShellAt(*red, {-6.2f, -4.0f}, 90);
  RunSeconds(0.5);
  EXPECT_FALSE(blue->gameObject().activeSelf()) << "hit, it waits for its door";
  EXPECT_TRUE(RedFlag()->activeSelf()) << "the flag is back home";
  EXPECT_FALSE(match().IsGameOver);

  // Back through its door 8 s after the hit, without the flag.
  RunSeconds(FlagGameController::kRespawnSeconds);
  // The hit fell within the first 0.5 s, so eight seconds more reach the respawn with at most half
  // a second to spare, and blue is still close to its door.
  ASSERT_TRUE(blue->gameObject().activeSelf());
  EXPECT_FALSE(blue->IsGetFlag);
  const Vec3 door = game->SpawnTransform[3]->transform().position();
  EXPECT_NEAR((blue->transform().position() - door).Length(), 0, 0.3f);
}

TEST_F(TankFlagTest, ATanksOwnFlagAndItsSidesShellsLeaveItAlone) {
  Begin(4, false);
  TankCore* red = Core(0);
  Put(*red, RedFlag()->transform().position().xy());
  EXPECT_TRUE(RedFlag()->activeSelf());
  EXPECT_FALSE(red->IsGetFlag);
  // Along the top lane: red's shell bursts harmlessly on yellow (its side), blue behind is safe.
  Put(*Core(3), {-3, 5.6f});
  Put(*Core(1), {0, 5.6f});
  // The shell meets yellow at x = -3 before it can reach blue at 0. No shell left in flight shows
  // that it burst on yellow and did not pass through.
  FireShellAt(*red, {-5, 5.6f}, 0);
  RunSeconds(0.6);
  EXPECT_TRUE(AnyTank("PlayerYellow")->activeSelf());
  EXPECT_TRUE(AnyTank("PlayerBlue")->activeSelf());
  EXPECT_TRUE(Projectiles("PlayerRed").empty());
  // With the way clear it hits blue.
  FireShellAt(*red, {-2, 5.6f}, 0);
  RunSeconds(0.6);
  EXPECT_FALSE(AnyTank("PlayerBlue")->activeSelf());
}

TEST_F(TankFlagTest, BringingTheFlagHomeEndsTheMatchForThatSideAndLoadsTheTeamTable) {
  Begin(4, true);
  TankCore* blue = Core(1);
  Put(*blue, RedFlag()->transform().position().xy());
  ASSERT_TRUE(blue->IsGetFlag);
  // A capture is a carrier touching its own side's flag. Blue's side holds slots 1 and 2, so both
  // their win objects light up.
  Put(*blue, BlueFlag()->transform().position().xy());
  ASSERT_TRUE(match().IsGameOver);
  EXPECT_EQ(game->BlueGoals, 1);
  EXPECT_TRUE(match().WinObject[1]->activeSelf());
  EXPECT_TRUE(match().WinObject[2]->activeSelf());
  EXPECT_FALSE(match().WinObject[0]->activeSelf());
  // Team points use the first two keys, red's side in the first and blue's in the second: 0 and 3
  // here.
  EXPECT_EQ(ResultKeys()[0], 0);
  EXPECT_EQ(ResultKeys()[1], 3);
  EXPECT_EQ(Adverts(), 1);
  RunSeconds(3.05);
  EXPECT_EQ(SceneManager::activeSceneName(), "TournamentSceneVS");
}

TEST_F(TankFlagTest, AThreePlayerRedWinStillWritesTheTeamPoints) {
  Begin(3, true);
  TankCore* red = Core(0);
  Put(*red, BlueFlag()->transform().position().xy());
  Put(*red, RedFlag()->transform().position().xy());
  ASSERT_TRUE(match().IsGameOver);
  EXPECT_TRUE(match().WinObject[0]->activeSelf());
  EXPECT_FALSE(match().WinObject[3]->activeSelf()) << "yellow does not play";
  EXPECT_EQ(ResultKeys()[0], 3);
  EXPECT_EQ(ResultKeys()[1], 0);
}

TEST_F(TankFlagTest, CapturesInTheSameStepAreADraw) {
  Begin(2, true);
  TankCore* red = Core(0);
  TankCore* blue = Core(1);
  Put(*red, BlueFlag()->transform().position().xy());
  Put(*blue, RedFlag()->transform().position().xy());
  ASSERT_TRUE(red->IsGetFlag && blue->IsGetFlag);
  // Freeze is called for both before a frame runs, since Put would run three frames for red and
  // let it win first. Each carrier reaches its own flag's place while that flag is taken, and the
  // goal still counts.
  Freeze(*red, RedFlag()->transform().position().xy() + Vec2{0, 0.3f}, 90);
  Freeze(*blue, BlueFlag()->transform().position().xy() + Vec2{0, 0.3f}, 90);
  Frames(3);
  ASSERT_TRUE(match().IsGameOver);
  EXPECT_EQ(game->RedGoals, 1);
  EXPECT_EQ(game->BlueGoals, 1);
  EXPECT_TRUE(match().GameOverTie->activeSelf());
  // A draw gives both sides 0, not a shared win, and the match still ends only once.
  EXPECT_EQ(ResultKeys()[0], 0);
  EXPECT_EQ(ResultKeys()[1], 0);
  EXPECT_EQ(Adverts(), 1);
}

}  // namespace
}  // namespace sg::testing
