// How a race on a real course ends: the first finisher or the last runner standing outside a
// tournament, every runner accounted for inside one, and the limits that make every race end.
#include <gtest/gtest.h>

#include <array>
#include <string>

#include "app/build_list/build_list.h"
#include "party/framework/menu_controller.h"
#include "party/framework/party_keys.h"
#include "party/framework/party_match.h"
#include "party/framework/party_slots.h"
#include "party/minigames/stickman_run/player_script.h"
#include "party/minigames/stickman_run/run_game_controller.h"
#include "platform/core/game_object.h"
#include "platform/physics2d/rigidbody2d.h"
#include "platform/prefs/pref_store.h"
#include "support/engine_fixture.h"

namespace sg {
namespace {

class RunRaceTest : public testing::EngineFixture {
 protected:
  RunRaceTest() : EngineFixture(AppBuildList()) {}

  // Four runners (one human, three bots; the human under the autopilot) on the warm-up course,
  // run until the camera moves.
  void StartRace(bool tournament) {
    MenuController::isOpenMap = 0;
    PlayerPrefs::SetInt(party_keys::kPlayerNumers, 1);
    if (tournament)
      PlayerPrefs::SetInt(party_keys::kIsCups, 1);
    else
      PlayerPrefs::DeleteKey(party_keys::kIsCups);
    engine().autopilot = true;
    engine().LoadSceneNow(engine().BuildIndexOf("SampleScene"));
    Frame();
    RunSeconds(1.8);
    ASSERT_TRUE(run().IsStart);
  }
  RunGameController& run() {
    return *GameObject::Find("Main Camera")->GetComponent<RunGameController>();
  }
  PartyMatch& match() { return *GameObject::Find("Main Camera")->GetComponent<PartyMatch>(); }
  PlayerScript* Runner(int slot) {
    GameObject* go = GameObject::Find(PartySlots::ParticipantName(slot));
    return go != nullptr && !go->isDestroyPending() ? go->GetComponent<PlayerScript>() : nullptr;
  }
  void Kill(int slot) {
    ASSERT_NE(Runner(slot), nullptr) << slot;
    Runner(slot)->Die(nullptr, false);
  }
  std::array<int, 4> ResultKeys() {
    std::array<int, 4> points{};
    for (int slot = 0; slot < 4; ++slot)
      points[size_t(slot)] = PlayerPrefs::GetInt(party_keys::kNewCount[size_t(slot)], -1);
    return points;
  }
  bool Shown(const Ref<GameObject>& banner) { return banner && banner->activeInHierarchy(); }
};

// The last two die in the same physics step: the frame's update then counts the "survivor"
// nobody is, so the count of runners accounted for passes their number (four dead plus one).
// The race still ends, once, with a draw.
TEST_F(RunRaceTest, ATournamentRaceEndsWhenTheCountPassesTheRunners) {
  StartRace(/*tournament=*/true);
  Kill(0);
  Frame();
  Kill(1);
  Frame();
  // Onto the floor spikes of the warm-up course (x 34 to 37), both in the same step.
  Runner(2)->rb->SetPosition({34.8f, -2.6f});
  Runner(3)->rb->SetPosition({36.2f, -2.6f});
  Frames(4);
  EXPECT_EQ(run().NamesLuser.size(), 4u);
  EXPECT_EQ(run().TournamentPlayerCount, 5);
  ASSERT_TRUE(run().resultMade());
  EXPECT_TRUE(match().IsGameOver);
  EXPECT_TRUE(Shown(match().GameOverTie));
  EXPECT_EQ(ResultKeys(), (std::array<int, 4>{0, 1, 3, 3})) << "died together: the better points";
  RunSeconds(3.1);
  EXPECT_EQ(engine().activeSceneName(), "TournamentScene");
}

// In a tournament the race goes on after the first finisher until every runner is in or out;
// the camera stops at the first finisher.
TEST_F(RunRaceTest, ATournamentRaceWaitsForEveryRunner) {
  StartRace(/*tournament=*/true);
  Runner(1)->Finish();  // blue first
  Frame();
  EXPECT_FALSE(run().IsStart) << "the camera stops";
  EXPECT_FALSE(match().IsGameOver) << "the others run on";
  ASSERT_NE(Runner(0), nullptr);
  EXPECT_TRUE(Runner(0)->IsSMove);
  Runner(3)->Finish();  // yellow second
  Frame();
  Kill(2);  // green dies first, then red
  Frame();
  Kill(0);
  Frames(3);
  ASSERT_TRUE(match().IsGameOver);
  EXPECT_TRUE(Shown(match().WinObject[1]));
  EXPECT_TRUE(run().IsBlueWin);
  EXPECT_EQ(ResultKeys(), (std::array<int, 4>{1, 3, 0, 2}));
}

// Outside a tournament: two runners over the line in the same frame is a draw; the last runner
// standing wins.
TEST_F(RunRaceTest, OutsideATournamentTheFirstOverTheLineOrTheLastStandingWins) {
  StartRace(/*tournament=*/false);
  Runner(0)->Finish();
  Runner(2)->Finish();
  Frame();
  ASSERT_TRUE(match().IsGameOver);
  EXPECT_TRUE(Shown(match().GameOverTie));
  for (int slot = 0; slot < 4; ++slot)
    EXPECT_FALSE(Shown(match().WinObject[size_t(slot)])) << slot;
  ASSERT_NE(Runner(1), nullptr);
  EXPECT_FALSE(Runner(1)->IsSMove) << "everyone stops";

  StartRace(/*tournament=*/false);
  Kill(0);
  Kill(1);
  Frame();
  Kill(3);
  Frames(2);
  ASSERT_TRUE(match().IsGameOver);
  EXPECT_TRUE(Shown(match().WinObject[2]));
  EXPECT_TRUE(run().IsGreenWin);
  EXPECT_FALSE(Runner(2)->IsSMove);
}

// A race always ends: a runner the camera leaves behind is out at once, one that fell out of the
// view through a pit too, and one that makes no headway is out after StuckSeconds.
TEST_F(RunRaceTest, RunnersLeftBehindFallenOrStuckAreOut) {
  StartRace(/*tournament=*/true);
  const Vec3 camera = run().transform().position();
  Runner(0)->rb->SetPosition({camera.x - 14, -2.7f});
  Runner(1)->rb->SetPosition({camera.x, -8});
  Frames(2);
  EXPECT_EQ(Runner(0), nullptr) << "left behind";
  EXPECT_EQ(Runner(1), nullptr) << "fell through a pit";
  EXPECT_EQ(run().NamesLuser, (std::vector<std::string>{"PlayerRed", "PlayerBlue"}));

  // Held in place (by a wall they cannot pass) while the camera waits: out after StuckSeconds.
  StartRace(/*tournament=*/true);
  run().Movespeed = 0;
  for (int slot = 0; slot < 4; ++slot)
    Runner(slot)->Movespeed = 0;
  RunSeconds(run().StuckSeconds - 0.5);
  for (int slot = 0; slot < 4; ++slot)
    EXPECT_NE(Runner(slot), nullptr) << "not yet, " << slot;
  RunSeconds(0.7);
  for (int slot = 0; slot < 4; ++slot)
    EXPECT_EQ(Runner(slot), nullptr) << "stuck for too long, " << slot;
  Frames(2);
  EXPECT_TRUE(match().IsGameOver) << "so the race ends";
}

}  // namespace
}  // namespace sg
