// The bomber's match in its real scene: the bomb routine's timing, knock-outs by explosions (and
// not by markers), and bombers knocked out in the same step sharing the better place.
#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

#include "app/build_list/build_list.h"
#include "party/framework/party_keys.h"
#include "party/framework/party_match.h"
#include "party/framework/party_slots.h"
#include "party/minigames/bomber/arena/bomber_arena.h"
#include "party/minigames/bomber/bomb_game_controller.h"
#include "party/minigames/bomber/bomber_tags.h"
#include "party/minigames/bomber/hazard_animation_script.h"
#include "party/minigames/bomber/scenes/bomb_prefabs.h"
#include "party/support/party_match_fixture.h"
#include "platform/core/game_object.h"
#include "platform/physics2d/rigidbody2d.h"
#include "platform/prefs/pref_store.h"
#include "platform/time/time.h"

namespace sg::testing {
namespace {

class BomberMatchTest : public PartyMatchFixture {
 protected:
  // Loads "BomberGame" with the set-up keys and runs its first frame. Without the autopilot
  // the humans stand still (nobody touches their controls).
  void StartMatch(int humans, int needBot, bool tournament, bool autopilot = false) {
    start = Time::timeAsDouble();
    PartyMatchFixture::StartMatch(bomber_tags::kScene, {.playerNumers = humans,
                                                        .needBot = needBot,
                                                        .tournament = tournament,
                                                        .autopilot = autopilot});
  }
  // Runs until `t` seconds after the scene started.
  void RunTo(double t) {
    const double left = start + t - Time::timeAsDouble();
    if (left > 0)
      RunSeconds(left);
  }

  BombGameController& game() { return controller<BombGameController>(); }
  GameObject* Bomber(int slot) { return Participant(slot); }
  Vec2 PositionOf(int slot) {
    const Vec3 p = Bomber(slot)->transform().position();
    return {p.x, p.y};
  }
  void MoveTo(int slot, Vec2 at) { Bomber(slot)->GetComponent<Rigidbody2D>()->SetPosition(at); }
  // An explosion placed on the floor, as a marker leaves it.
  void Blast(Vec2 at) { bomber_scene::ExplosionPrefab().Instantiate({at, 0}, Quat::Identity()); }
  int Tagged(const char* tag) {
    int n = 0;
    for (GameObject* o : GameObject::FindGameObjectsWithTag(tag))
      n += o->isDestroyPending() ? 0 : 1;
    return n;
  }

  double start = 0;
};

size_t CellCount(int group) {
  return bomber_arena::Patterns()[size_t(group)].cells.size();
}

TEST_F(BomberMatchTest, GroupsComeAfterTheStartWaitWithTheirFuseAndShorterPauses) {
  StartMatch(1, 0, false);
  BombGameController& bombs = game();
  const float fuse1 = bombs.spawnWait - 0.15f;
  // The routine starts with the match (1.2 s) and waits `startWait` for the first group.
  const double first = 1.2 + bombs.startWait;
  RunTo(first - 0.05);
  EXPECT_EQ(bombs.groupsSpawned(), 0);
  EXPECT_EQ(Tagged(bomber_tags::kMarker), 0);
  RunTo(first + 0.05);
  ASSERT_EQ(bombs.groupsSpawned(), 1);
  EXPECT_NE(GameObject::Find("Cross(Clone)"), nullptr) << "hazard0 opens";
  EXPECT_EQ(size_t(Tagged(bomber_tags::kMarker)), CellCount(bombs.hazard0));
  EXPECT_NEAR(bombs.spawnWait, fuse1, 1e-4f);

  // Every marker goes off between its fuse and 0.2 s later, and leaves an explosion.
  RunTo(first + fuse1 - 0.05);
  EXPECT_EQ(size_t(Tagged(bomber_tags::kMarker)), CellCount(bombs.hazard0));
  EXPECT_EQ(Tagged(bomber_tags::kBox), 0);
  RunTo(first + fuse1 + HazardAnimationScript::kLateness + 0.05);
  EXPECT_EQ(Tagged(bomber_tags::kMarker), 0);
  EXPECT_GT(Tagged(bomber_tags::kBox), 0);

  // The next group waits the shortened base + 0.5 s + `waveWait`; the one after, 0.15 s less.
  const double second = first + fuse1 + 0.5 + bombs.waveWait;
  RunTo(second - 0.05);
  EXPECT_EQ(bombs.groupsSpawned(), 1);
  RunTo(second + 0.05);
  EXPECT_EQ(bombs.groupsSpawned(), 2);
  const double third = second + (fuse1 - 0.15) + 0.5 + bombs.waveWait;
  RunTo(third - 0.05);
  EXPECT_EQ(bombs.groupsSpawned(), 2);
  RunTo(third + 0.05);
  EXPECT_EQ(bombs.groupsSpawned(), 3);
}

TEST_F(BomberMatchTest, AMarkerIsSafeToStandOnItsExplosionIsNot) {
  StartMatch(1, 0, false);
  RunTo(1.3);
  // Red (standing still) on a tile of the opening cross.
  MoveTo(0, bomber_arena::CellCentre(3, 1));
  const double first = 1.2 + game().startWait;
  const float fuse = game().spawnWait - 0.15f;
  RunTo(first + fuse - 0.05);
  ASSERT_NE(Bomber(0), nullptr) << "a lit marker knocks nobody out";
  EXPECT_TRUE(match().Names.empty());
  RunTo(first + fuse + HazardAnimationScript::kLateness + 0.1);
  EXPECT_EQ(Bomber(0), nullptr);
  EXPECT_EQ(match().Names, std::vector<std::string>{"PlayerRed"});
  EXPECT_NE(GameObject::Find("OutEffect(Clone)"), nullptr);
  EXPECT_FALSE(match().IsGameOver) << "three are left";
}

TEST_F(BomberMatchTest, TwoExplosionsOnOneBomberInOneStepKnockItOutOnce) {
  StartMatch(1, 0, false);
  RunTo(1.3);
  Blast(PositionOf(1));
  Blast(PositionOf(1) + Vec2{0.1f, 0});
  RunTo(1.5);
  EXPECT_EQ(Bomber(1), nullptr);
  EXPECT_EQ(match().Names, std::vector<std::string>{"PlayerBlue"});
  EXPECT_EQ(match().Players.size(), 3u);
}

TEST_F(BomberMatchTest, TwoKnockedOutInOneStepShareTheBetterPlace) {
  StartMatch(1, 0, true);
  RunTo(1.3);
  Blast(PositionOf(2));
  Blast(PositionOf(3));
  RunTo(1.5);
  ASSERT_EQ(match().Names, (std::vector<std::string>{"PlayerGreen", "PlayerYellow"}));
  Blast(PositionOf(0));
  RunTo(1.7);
  ASSERT_TRUE(match().IsGameOver);
  EXPECT_TRUE(match().IsWinner(1));
  // Blue first (3), red second (2), green and yellow share third (1 each, not 1 and 0).
  EXPECT_EQ(ResultKeys(), (std::array<int, 4>{2, 3, 1, 1}));
}

TEST_F(BomberMatchTest, TheLastTwoOutInOneStepIsADraw) {
  StartMatch(2, 0, true);
  ASSERT_EQ(Bomber(2), nullptr) << "two humans without bots: red and blue only";
  RunTo(1.3);
  Blast(PositionOf(0));
  Blast(PositionOf(1));
  RunTo(1.5);
  ASSERT_TRUE(match().IsGameOver);
  EXPECT_TRUE(match().GameOverTie->activeSelf());
  EXPECT_EQ(ResultKeys(), (std::array<int, 4>{0, 0, 0, 0}));
}

// Each human walks with its own keyboard set (and only that human moves); a gamepad drives the
// same way; nobody moves before the start at 1.2 s.
TEST_F(BomberMatchTest, EachHumanWalksWithItsOwnKeysAndGamepadAfterTheStart) {
  struct Case {
    const char* key;  // null: the gamepad
    int slot;
    Vec2 direction;
  };
  const Case cases[] = {{"D", 0, {1, 0}},
                        {"Left", 1, {-1, 0}},
                        {"I", 2, {0, 1}},
                        {"KP5", 3, {0, -1}},
                        {nullptr, 2, {1, 0}}};
  for (const Case& c : cases) {
    StartMatch(4, 0, false);
    auto press = [&](bool down) {
      if (c.key == nullptr)
        engine().input().SetGamepadAxes(c.slot, down ? c.direction : Vec2{});
      else if (down)
        engine().input().KeyDown(c.key);
      else
        engine().input().KeyUp(c.key);
    };
    const Vec2 early = PositionOf(c.slot);
    press(true);
    RunTo(1.0);
    EXPECT_LT((PositionOf(c.slot) - early).Length(), 0.01f) << "held before the start";
    RunTo(1.3);
    std::array<Vec2, 4> before;
    for (int slot = 0; slot < 4; ++slot)
      before[size_t(slot)] = PositionOf(slot);
    RunTo(1.6);
    press(false);
    for (int slot = 0; slot < 4; ++slot) {
      const Vec2 moved = PositionOf(slot) - before[size_t(slot)];
      if (slot == c.slot) {
        EXPECT_GT(Vec2::Dot(moved, c.direction), 0.8f) << (c.key ? c.key : "gamepad");
      } else {
        EXPECT_LT(moved.Length(), 0.05f) << (c.key ? c.key : "gamepad") << " moved " << slot;
      }
    }
  }
}

TEST_F(BomberMatchTest, BotsOnlyMatchEndsWithOneOrNoneLeft) {
  StartMatch(1, 0, false, /*autopilot=*/true);
  RunTo(240);
  ASSERT_TRUE(match().IsGameOver) << "groups shrink until nobody can dodge";
  EXPECT_LE(match().Players.size(), 1u);
  EXPECT_GE(game().groupsSpawned(), 3) << "bots dodge the first groups";
}

}  // namespace
}  // namespace sg::testing
