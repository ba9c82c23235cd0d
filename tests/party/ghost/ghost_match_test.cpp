// The ghost game in its real scene: the first ghost comes in at the start and grows, a caught
// figure comes back as the ghost of its colour (a human steering its own), a figure touched by
// two ghosts at once is caught once, the last two caught together make a draw, and after the
// end the ghosts stand still and catch nobody.
#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

#include "app/build_list/build_list.h"
#include "party/framework/party_keys.h"
#include "party/framework/party_match.h"
#include "party/framework/party_slots.h"
#include "party/minigames/common/target_finder.h"
#include "party/minigames/ghost/ghost_ai_player.h"
#include "party/minigames/ghost/ghost_game_controller.h"
#include "party/minigames/ghost/ghost_tags.h"
#include "platform/core/game_object.h"
#include "platform/graphics/sprite_renderer.h"
#include "platform/physics2d/rigidbody2d.h"
#include "platform/prefs/pref_store.h"
#include "platform/time/time.h"
#include "support/engine_fixture.h"

namespace sg::testing {
namespace {

class GhostMatchTest : public EngineFixture {
 protected:
  GhostMatchTest() : EngineFixture(AppBuildList()) {}

  void StartMatch(int humans, int needBot, bool tournament, bool autopilot = false) {
    PlayerPrefs::SetInt(party_keys::kPlayerNumers, humans);
    PlayerPrefs::SetInt(party_keys::kNeedBot, needBot);
    if (tournament)
      PlayerPrefs::SetInt(party_keys::kIsCups, 1);
    else
      PlayerPrefs::DeleteKey(party_keys::kIsCups);
    engine().autopilot = autopilot;
    engine().LoadSceneNow(engine().BuildIndexOf(ghost_tags::kScene));
    start = Time::timeAsDouble();
    Frame();
  }
  void RunTo(double t) {
    const double left = start + t - Time::timeAsDouble();
    if (left > 0)
      RunSeconds(left);
  }

  PartyMatch& match() { return *GameObject::Find("Main Camera")->GetComponent<PartyMatch>(); }
  GhostGameController& game() {
    return *GameObject::Find("Main Camera")->GetComponent<GhostGameController>();
  }
  GhostAiPlayer& sceneGhost() { return *game().GhostObject.front()->GetComponent<GhostAiPlayer>(); }
  GameObject* Figure(int slot) {
    GameObject* f = GameObject::Find(PartySlots::ParticipantName(slot));
    return f != nullptr && !f->isDestroyPending() && f->activeInHierarchy() ? f : nullptr;
  }
  Vec2 PositionOf(GameObject* o) {
    const Vec3 p = o->transform().position();
    return {p.x, p.y};
  }
  // A full-grown ghost of `slot`'s kind at `at`, cloned from the scene ghost's templates.
  GhostAiPlayer* GrownGhost(int slot, bool human, Vec2 at) {
    GhostAiPlayer& first = sceneGhost();
    const Prefab& kind = human ? first.humanGhosts[size_t(slot)] : first.botGhosts[size_t(slot)];
    GameObject* ghost = kind.Instantiate({at, 0}, Quat::Identity());
    auto* hunter = ghost->GetComponent<GhostAiPlayer>();
    hunter->deadFigure = first.deadFigure;
    hunter->humanGhosts = first.humanGhosts;
    hunter->botGhosts = first.botGhosts;
    ghost->transform().SetLocalScale(hunter->NormalScale);
    game().AddGhost(*ghost);
    return hunter;
  }
  // Puts the scene ghost far from everybody so that only the test's ghosts catch.
  void ParkSceneGhost() {
    GhostAiPlayer& first = sceneGhost();
    first.IsSMove = false;
    first.gameObject().GetComponent<Rigidbody2D>()->SetPosition({0, 0});
  }
  int Named(const std::string& name) {
    int n = 0;
    for (GhostAiPlayer* g : GameObject::FindObjectsOfType<GhostAiPlayer>())
      n += g->gameObject().name() == name && !g->gameObject().isDestroyPending() ? 1 : 0;
    return n;
  }

  // Graves left where figures were caught.
  int Graves() {
    int n = 0;
    for (SpriteRenderer* sprite : GameObject::FindObjectsOfType<SpriteRenderer>()) {
      const Transform* parent = sprite->transform().parent();
      n += sprite->gameObject().name() == "Stone" && parent != nullptr &&
                   parent->gameObject().name() == "DeadFigure(Clone)"
               ? 1
               : 0;
    }
    return n;
  }

  double start = 0;
};

TEST_F(GhostMatchTest, TheFirstGhostComesInAtTheStartAndGrowsToFullSize) {
  StartMatch(4, 0, false);
  GameObject& first = *game().GhostObject.front();
  RunTo(1.15);
  EXPECT_FALSE(first.activeSelf()) << "no ghost before the start";
  RunTo(1.25);
  ASSERT_TRUE(first.activeSelf());
  EXPECT_TRUE(sceneGhost().IsSMove);
  EXPECT_LT(first.transform().localScale().x, 0.05f) << "it starts at nothing";
  // Growth by the frame time each frame: about 63 % of the way after one second, and on.
  const float full = sceneGhost().NormalScale.x;
  RunTo(2.2);
  EXPECT_NEAR(first.transform().localScale().x / full, 0.63f, 0.04f);
  RunTo(6.2);
  EXPECT_GT(first.transform().localScale().x / full, 0.99f);
  EXPECT_LE(first.transform().localScale().x, full * 1.0001f);
}

TEST_F(GhostMatchTest, AHumanCaughtInAOnePlayerMatchSteersTheRedGhost) {
  StartMatch(1, 0, false);
  RunTo(1.3);
  ParkSceneGhost();
  GameObject* red = Figure(0);
  GrownGhost(1, false, PositionOf(red) + Vec2{0.7f, 0});
  Frames(3);
  ASSERT_EQ(Figure(0), nullptr) << "caught";
  EXPECT_EQ(match().Names, std::vector<std::string>{"PlayerRed"});
  EXPECT_EQ(Graves(), 1);
  // Red's badge beside the yard says so.
  Transform& badge = game().Status[0]->transform();
  EXPECT_FALSE(badge.Find("Free")->gameObject().activeSelf());
  EXPECT_TRUE(badge.Find("Caught")->gameObject().activeSelf());
  EXPECT_TRUE(game().Status[1]->transform().Find("Free")->gameObject().activeSelf());
  ASSERT_EQ(Named("RedHumanGhost(Clone)"), 1);
  GhostAiPlayer* redGhost = GameObject::Find("RedHumanGhost(Clone)")->GetComponent<GhostAiPlayer>();
  EXPECT_FALSE(redGhost->botControlled());
  EXPECT_TRUE(redGhost->IsSMove);
  // Red's keys steer it.
  const Vec2 before = PositionOf(&redGhost->gameObject());
  engine().input().KeyDown("W");
  RunTo(2.3);
  engine().input().KeyUp("W");
  const Vec2 moved = PositionOf(&redGhost->gameObject()) - before;
  EXPECT_NEAR(moved.y, redGhost->Speed * 1.0f, 0.2f);
  EXPECT_LT(std::abs(moved.x), 0.2f);
  // A bot caught in the same match comes back as a bot ghost of its colour.
  GrownGhost(1, false, PositionOf(Figure(2)) + Vec2{0.7f, 0});
  Frames(3);
  ASSERT_EQ(Named("GreenBotGhost(Clone)"), 1);
  EXPECT_TRUE(GameObject::Find("GreenBotGhost(Clone)")->GetComponent<GhostAiPlayer>()->IsAIPlayer);
}

TEST_F(GhostMatchTest, AFigureTouchedByTwoGhostsInOneStepIsCaughtOnce) {
  StartMatch(4, 0, false);
  RunTo(1.3);
  ParkSceneGhost();
  const Vec2 blue = PositionOf(Figure(1));
  GrownGhost(0, false, blue + Vec2{-0.7f, 0});
  GrownGhost(2, false, blue + Vec2{0, 0.7f});
  Frames(3);
  EXPECT_EQ(Figure(1), nullptr);
  EXPECT_EQ(match().Names, std::vector<std::string>{"PlayerBlue"});
  EXPECT_EQ(Named("BlueHumanGhost(Clone)"), 1) << "one ghost comes back";
  EXPECT_EQ(Graves(), 1);
  EXPECT_EQ(match().Players.size(), 3u);
}

TEST_F(GhostMatchTest, TheLastTwoCaughtInOneStepIsADraw) {
  StartMatch(2, 0, true);
  ASSERT_EQ(Figure(2), nullptr) << "two humans without bots: red and blue only";
  EXPECT_TRUE(game().Status[1]->activeSelf());
  EXPECT_FALSE(game().Status[2]->activeSelf()) << "no badge for a colour not in the match";
  EXPECT_FALSE(game().Status[3]->activeSelf());
  RunTo(1.3);
  ParkSceneGhost();
  GrownGhost(2, false, PositionOf(Figure(0)) + Vec2{0.7f, 0});
  GrownGhost(3, false, PositionOf(Figure(1)) + Vec2{-0.7f, 0});
  Frames(3);
  ASSERT_TRUE(match().IsGameOver);
  EXPECT_TRUE(match().GameOverTie->activeSelf());
  for (int slot = 0; slot < 4; ++slot)
    EXPECT_EQ(PlayerPrefs::GetInt(std::string(party_keys::kNewCount[size_t(slot)]), -1), 0);
}

TEST_F(GhostMatchTest, ABotGhostWhoseFinderNeverFoundAnythingStaysPut) {
  StartMatch(4, 0, false);
  RunTo(1.3);
  ParkSceneGhost();
  GhostAiPlayer* blind = GrownGhost(3, false, {0, 3});
  blind->CheckTarget->CheckLayers = 0;
  RunTo(4);
  EXPECT_LT((PositionOf(&blind->gameObject()) - Vec2{0, 3}).Length(), 0.01f);
}

TEST_F(GhostMatchTest, ABotsOnlyMatchEndsAndThenTheGhostsStandStillAndCatchNobody) {
  StartMatch(1, 0, true, /*autopilot=*/true);
  while (!match().IsGameOver && Time::timeAsDouble() - start < 120)
    Frame();
  ASSERT_TRUE(match().IsGameOver) << "the ghosts catch everybody but one";
  ASSERT_EQ(match().Names.size(), 3u);
  const std::vector<GameObject*> ghosts = game().Ghosts();
  EXPECT_EQ(ghosts.size(), 4u) << "the first ghost and three come back";
  std::vector<Vec2> at;
  for (GameObject* g : ghosts)
    at.push_back(PositionOf(g));
  int winner = -1;
  for (int slot = 0; slot < 4; ++slot)
    winner = Figure(slot) != nullptr ? slot : winner;
  ASSERT_GE(winner, 0);
  EXPECT_EQ(PlayerPrefs::GetInt(std::string(party_keys::kNewCount[size_t(winner)])), 3);

  RunSeconds(1.5);
  for (size_t k = 0; k < ghosts.size(); ++k) {
    EXPECT_FALSE(ghosts[k]->GetComponent<GhostAiPlayer>()->IsSMove);
    EXPECT_LT((PositionOf(ghosts[k]) - at[k]).Length(), 0.05f) << ghosts[k]->name();
  }
  // A ghost put against the winner now does not catch it.
  ghosts.front()->GetComponent<Rigidbody2D>()->SetPosition(PositionOf(Figure(winner)) +
                                                           Vec2{0.7f, 0});
  RunSeconds(0.5);
  EXPECT_NE(Figure(winner), nullptr);
  EXPECT_EQ(match().Names.size(), 3u);
}

// Four humans who never touch their controls: the first ghost alone catches three of them, so
// the match still ends.
TEST_F(GhostMatchTest, FourIdleHumansStillMeetTheirEnd) {
  StartMatch(4, 0, false);
  while (!match().IsGameOver && Time::timeAsDouble() - start < 60)
    Frame();
  ASSERT_TRUE(match().IsGameOver);
  EXPECT_EQ(match().Names.size(), 3u);
  EXPECT_EQ(game().Ghosts().size(), 4u) << "the first and three steered ghosts that never moved";
}

}  // namespace
}  // namespace sg::testing
