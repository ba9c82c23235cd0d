// The ninja's match in its real scene: boxes and their limits, a box opened once, stars that
// leave their own ninja alone, ninjas out in the same step sharing the better place, the time
// limit and the time scale set back to 1.
#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

#include "app/build_list/build_list.h"
#include "party/framework/party_keys.h"
#include "party/framework/party_match.h"
#include "party/framework/party_slots.h"
#include "party/minigames/ninja/child_script.h"
#include "party/minigames/ninja/ninja_game_controller.h"
#include "party/minigames/ninja/ninja_script.h"
#include "party/minigames/ninja/ninja_tags.h"
#include "party/minigames/ninja/rocket_box.h"
#include "platform/core/game_object.h"
#include "platform/input/input.h"
#include "platform/physics3d/collider.h"
#include "platform/physics3d/rigidbody.h"
#include "platform/prefs/pref_store.h"
#include "platform/time/time.h"
#include "support/engine_fixture.h"

namespace sg::testing {
namespace {

constexpr double kStart = 1.2;  // the match lets the ninjas move
constexpr double kBoxEvery = NinjaGameController::kSpawnEvery;

// Drives the real scene with match time counted from its load. Objects are looked up afresh on
// every call, because a scene load or a knock-out leaves earlier pointers stale.
class NinjaMatchTest : public EngineFixture {
 protected:
  NinjaMatchTest() : EngineFixture(AppBuildList()) {}

  // Loads "Ninja" with the set-up keys and runs its first frame. Without the autopilot the
  // humans never touch their controls, so they float where they started.
  void StartMatch(int humans, int needBot, bool tournament) {
    PlayerPrefs::SetInt(party_keys::kPlayerNumers, humans);
    PlayerPrefs::SetInt(party_keys::kNeedBot, needBot);
    // The key is deleted rather than left alone, since a value stored by an earlier set-up would
    // otherwise turn a plain match into a tournament one.
    if (tournament)
      PlayerPrefs::SetInt(party_keys::kIsCups, 1);
    else
      PlayerPrefs::DeleteKey(party_keys::kIsCups);
    engine().LoadSceneNow(engine().BuildIndexOf(ninja_tags::kScene));
    // Taken after the load and before the first frame, so a test that loads the scene several
    // times gets a new zero for each match.
    start = Time::timeAsDouble();
    Frame();
  }
  // Takes a moment of the match, not a duration: after RunTo(1.7), RunTo(4.7) runs 3 more seconds.
  // A moment already past runs nothing, so calls must go forward in time.
  void RunTo(double t) {
    const double left = start + t - Time::timeAsDouble();
    if (left > 0)
      RunSeconds(left);
  }
  PartyMatch& match() { return *GameObject::Find("Main Camera")->GetComponent<PartyMatch>(); }
  NinjaGameController& game() {
    return *GameObject::Find("Main Camera")->GetComponent<NinjaGameController>();
  }
  // Returns null once a ninja is out, even while its object is only marked for destruction.
  // Callers that expect a living ninja dereference the result unchecked.
  NinjaScript* Ninja(int slot) {
    GameObject* n = GameObject::Find(PartySlots::ParticipantName(slot));
    return n != nullptr && !n->isDestroyPending() ? n->GetComponent<NinjaScript>() : nullptr;
  }
  std::vector<RocketBox*> Boxes() {
    std::vector<RocketBox*> boxes;
    // A search can still return a box that was opened in this frame, so those awaiting destruction
    // are left out to match the controller's own count.
    for (RocketBox* b : GameObject::FindObjectsOfType<RocketBox>()) {
      if (!b->gameObject().isDestroyPending())
        boxes.push_back(b);
    }
    return boxes;
  }
  int Count(const char* name) {
    int n = 0;
    for (GameObject* o : GameObject::FindGameObjectsWithTag(ninja_tags::kHazard))
      n += o->name() == name && !o->isDestroyPending() ? 1 : 0;
    return n;
  }
  // A key that was never written reads as -1, which keeps "no result stored" apart from a last
  // place worth 0 points.
  std::array<int, 4> ResultKeys() {
    std::array<int, 4> keys{};
    for (int slot = 0; slot < 4; ++slot)
      keys[size_t(slot)] =
          PlayerPrefs::GetInt(std::string(party_keys::kNewCount[size_t(slot)]), -1);
    return keys;
  }

  double start = 0;
};

TEST_F(NinjaMatchTest, ABoxEveryThreeAndAHalfSecondsAtMostThreeAtATime) {
  StartMatch(4, 0, false);
  const size_t points = game().SpawnPosition.size();
  ASSERT_GE(points, 4u) << "more points than boxes, so the limit is the count";
  // The two checks bracket the first box by 0.05 s on either side, so a box that comes early fails
  // as surely as one that comes late.
  RunTo(kStart + kBoxEvery - 0.05);
  EXPECT_TRUE(Boxes().empty());
  RunTo(kStart + kBoxEvery + 0.05);
  ASSERT_EQ(Boxes().size(), 1u);
  EXPECT_EQ(game().RocketBoxCount, 1);
  EXPECT_EQ(game().Points.size(), points - 1) << "its point is taken";
  EXPECT_EQ(Boxes().front()->gameObject().name(), game().PointName) << "named after its point";
  // The highest count over 40 s must equal 3: less would mean the limit was never reached, more
  // that it was passed. The count and the free points are compared with the scene after every
  // frame, so a short mismatch shows too.
  size_t most = 0;
  while (Time::timeAsDouble() - start < 40) {
    Frame();
    most = std::max(most, Boxes().size());
    ASSERT_EQ(game().RocketBoxCount, int(Boxes().size()));
    ASSERT_EQ(game().Points.size() + Boxes().size(), points) << "every point free or boxed";
  }
  EXPECT_EQ(most, 3u);
}

// With every point taken the box waits: it is counted only once it is placed, and comes as
// soon as a point is free again.
TEST_F(NinjaMatchTest, WithNoPointFreeNoBoxIsCountedAndOneComesWhenAPointFrees) {
  StartMatch(4, 0, false);
  // Both lists are cut before the first box is due. Free points plus boxes must add up to
  // SpawnPosition, so shortening one list alone would break that sum.
  game().SpawnPosition.resize(2);
  game().Points = game().SpawnPosition;
  RunTo(kStart + 2 * kBoxEvery + 0.05);
  ASSERT_EQ(Boxes().size(), 2u);
  // The third box falls due 0.3 s before this moment, yet with two points and two boxes there is
  // nowhere to put it.
  RunTo(kStart + 3 * kBoxEvery + 0.3);
  EXPECT_EQ(Boxes().size(), 2u);
  EXPECT_EQ(game().RocketBoxCount, 2) << "the third box found no point";
  RocketBox* first = Boxes().front();
  // The name is copied before Take(), as the box object goes away afterwards. With only this point
  // free, the waiting box has to end up on it.
  const std::string point = first->gameObject().name();
  ASSERT_TRUE(first->Take());
  Frame();
  ASSERT_EQ(Boxes().size(), 2u) << "the waiting box takes the freed point at once";
  EXPECT_EQ(game().RocketBoxCount, 2);
  EXPECT_EQ(game().PointName, point);
}

TEST_F(NinjaMatchTest, ABoxExpiresWithAPuffAndFreesItsPoint) {
  StartMatch(4, 0, false);
  RunTo(kStart + kBoxEvery + 0.05);
  ASSERT_EQ(Boxes().size(), 1u);
  // Lifetime and name are read while the box exists; the pointer must not be used after the box
  // expires.
  const float life = Boxes().front()->LifeTime;
  const std::string point = Boxes().front()->gameObject().name();
  RunTo(kStart + kBoxEvery + life + 0.05);
  EXPECT_NE(GameObject::Find("Puff(Clone)"), nullptr);
  // Further boxes may have come during this one's lifetime, so the count is compared with the
  // boxes present instead of with 0.
  EXPECT_EQ(game().RocketBoxCount, int(Boxes().size()));
  bool free = false;
  for (const Ref<GameObject>& p : game().Points)
    free = free || p->name() == point;
  EXPECT_TRUE(free || game().PointName == point) << "free, or taken again by the next box";
}

TEST_F(NinjaMatchTest, AHeadThatTouchesABoxOpensIt) {
  StartMatch(4, 0, false);
  RunTo(kStart + kBoxEvery + 0.05);
  ASSERT_EQ(Boxes().size(), 1u);
  // Blue has floated still since the start, so its body sleeps: a box moved onto it would not
  // wake it. A head that moves into a box is what opens one in play.
  Ninja(1)->rb->WakeUp();
  Boxes().front()->transform().SetPosition(Ninja(1)->Head->transform().position());
  RunSeconds(0.1);
  EXPECT_TRUE(Boxes().empty());
  EXPECT_EQ(game().RocketBoxCount, 0);
  EXPECT_NE(GameObject::Find("BoxSpark(Clone)"), nullptr);
  // Some stars may already have hit something within 0.1 s, so the full burst of 8 is not expected
  // here.
  EXPECT_GT(Count("Shurikan"), 0) << "the stars are out";
}

TEST_F(NinjaMatchTest, TwoHeadsOnOneBoxInOneStepOpenItOnce) {
  StartMatch(4, 0, false);
  RunTo(kStart + kBoxEvery + 0.05);
  ASSERT_EQ(Boxes().size(), 1u);
  Collider* box = Boxes().front()->gameObject().GetComponent<Collider>();
  ASSERT_NE(box, nullptr);
  // Calling the handlers directly puts both touches in the same step, with no frame between them.
  // The box object still exists for the second call because destruction is deferred.
  Ninja(0)->Head->GetComponent<ChildScript>()->OnTriggerEnter(*box);
  Ninja(1)->Head->GetComponent<ChildScript>()->OnTriggerEnter(*box);
  // If the second touch counted as well, the count would drop to -1 and the freed point would be
  // listed twice.
  EXPECT_EQ(game().RocketBoxCount, 0);
  EXPECT_EQ(game().Points.size(), game().SpawnPosition.size());
  Frame();
  EXPECT_EQ(Count("Shurikan"), 8) << "one burst of stars, not two";
  EXPECT_TRUE(Boxes().empty());
}

TEST_F(NinjaMatchTest, ANinjasOwnStarsFlyThroughIt) {
  StartMatch(4, 0, false);
  RunTo(kStart + kBoxEvery + 0.05);
  ASSERT_EQ(Boxes().size(), 1u);
  Collider* box = Boxes().front()->gameObject().GetComponent<Collider>();
  Ninja(2)->Head->GetComponent<ChildScript>()->OnTriggerEnter(*box);
  Frame();
  ASSERT_EQ(Count("Shurikan"), 8);
  // Half a second gives the stars time to leave the ninja and reach something. Full health
  // afterwards shows that none of the 8 hurt it on the way out.
  RunSeconds(0.5);
  EXPECT_EQ(Ninja(2)->Health, 100) << "a burst starts inside its ninja and leaves it unharmed";
  EXPECT_EQ(Count("Shurikan"), 0) << "every star hit a wall or a ninja";
}

TEST_F(NinjaMatchTest, TwoOutInTheSameStepShareTheBetterPlace) {
  StartMatch(4, 0, true);
  RunTo(kStart + 0.5);
  // A Ref turns false once its object is destroyed, so it can be tested at the end, where a raw
  // pointer would dangle.
  const Ref<GameObject> redHead = Ninja(0)->Head;
  Ninja(0)->Health = 0;
  // Below zero on purpose: falling to -3 must rank the same as falling to exactly 0 in that step.
  Ninja(1)->Health = -3;
  Frame();
  EXPECT_EQ(Ninja(0), nullptr);
  EXPECT_EQ(Ninja(1), nullptr);
  EXPECT_NE(GameObject::Find("OutBurst(Clone)"), nullptr);
  EXPECT_EQ(match().Names, (std::vector<std::string>{"PlayerRed", "PlayerBlue"}));
  RunSeconds(0.2);
  // With red and blue gone, green's exit leaves yellow alone and ends the match.
  Ninja(2)->Health = 0;
  RunSeconds(0.2);
  ASSERT_TRUE(match().IsGameOver);
  EXPECT_TRUE(match().IsWinner(3));
  // Yellow first (3), green second (2), red and blue share third (1 each, not 1 and 0).
  EXPECT_EQ(ResultKeys(), (std::array<int, 4>{1, 1, 2, 3}));
  EXPECT_FALSE(redHead) << "the parts went with their ninja";
}

TEST_F(NinjaMatchTest, AtTheTimeLimitTheWeakestGoFirstUntilTheHealthiestAreLeft) {
  // A ninja's points are 3 less the number of healthier ninjas. With 40, 70, 70, 90 red has three
  // above it and gets 0, while blue and green have one above them and get 2 each.
  struct Case {
    std::array<float, 4> health;
    std::array<int, 4> points;
  };
  const Case cases[] = {
      {{40, 70, 70, 90}, {0, 2, 2, 3}},  // red, then blue and green together
      {{40, 70, 90, 90}, {0, 1, 3, 3}},  // green and yellow level at the top: both win
  };
  for (const Case& c : cases) {
    StartMatch(4, 0, true);
    RunTo(kStart + 1);
    for (int slot = 0; slot < 4; ++slot)
      Ninja(slot)->Health = c.health[size_t(slot)];
    // Just before the limit all four must still be in, so the order of exits comes from the limit
    // alone.
    RunTo(kStart + game().TimeLimit - 0.1);
    ASSERT_FALSE(match().IsGameOver);
    EXPECT_EQ(match().Players.size(), 4u);
    // Neither case needs more than two rounds of knock-outs, so three gaps are enough for the
    // match to finish.
    RunTo(kStart + game().TimeLimit + 3 * NinjaGameController::kKnockOutGap);
    ASSERT_TRUE(match().IsGameOver);
    EXPECT_EQ(ResultKeys(), c.points);
    for (int slot = 0; slot < 4; ++slot)
      EXPECT_EQ(match().IsWinner(slot), c.points[size_t(slot)] == 3) << slot;
  }
}

TEST_F(NinjaMatchTest, TheTimeScaleIsBackTo1AtTheEndAndOnTheWayToTheMenu) {
  StartMatch(2, 0, false);
  RunTo(kStart + 0.5);
  // The scale is moved off 1 first, or the check after the match could not tell a reset from a
  // value that never changed. It is halved again below for the same reason, as the end of the
  // match has already restored it.
  Time::SetTimeScale(0.5f);
  Ninja(1)->Health = 0;
  Frames(2);
  ASSERT_TRUE(match().IsGameOver);
  EXPECT_EQ(Time::timeScale(), 1);
  Time::SetTimeScale(0.5f);
  match().MainMenuButton();
  EXPECT_EQ(Time::timeScale(), 1);
}

TEST_F(NinjaMatchTest, OnlyTheColoursTakingPartShowAHealthBarAndItFollowsTheHealth) {
  StartMatch(2, 0, false);
  EXPECT_TRUE(game().HealthLine[0]->activeSelf());
  EXPECT_TRUE(game().HealthLine[1]->activeSelf());
  EXPECT_FALSE(game().HealthLine[2]->activeSelf());
  EXPECT_FALSE(game().HealthLine[3]->activeSelf());
  NinjaScript* red = Ninja(0);
  // The bar's x scale is health over 100: 100 - 30 gives 0.7, and 70 - 90 = -20 shows as 0. No
  // frame runs between the hits, so the ninja is still there to be read.
  red->TakeHit(30);
  EXPECT_FLOAT_EQ(red->HealthBar->transform().localScale().x, 0.7f);
  red->TakeHit(90);
  EXPECT_FLOAT_EQ(red->HealthBar->transform().localScale().x, 0) << "clamped at 0";
  EXPECT_FLOAT_EQ(red->HealthBar->transform().localScale().y, 1) << "only x changes";
}

// Each human wakes and pushes with its own keyboard set (two keys at once for the diagonal) or
// its gamepad, and only that human; nobody can before the start at 1.2 s.
TEST_F(NinjaMatchTest, EachHumanWakesWithItsOwnKeysOrGamepadAfterTheStart) {
  struct Case {
    int slot;
    bool gamepad;
  };
  // Four keyboard cases, one per slot, then slot 1 again with its gamepad.
  const Case cases[] = {{0, false}, {1, false}, {2, false}, {3, false}, {1, true}};
  for (const Case& c : cases) {
    StartMatch(4, 0, false);
    const KeyboardSet& keys = kKeyboardSets[c.slot];
    auto press = [&](bool down) {
      if (c.gamepad) {
        engine().input().SetGamepadAxes(c.slot, down ? Vec2{0.7f, 0.7f} : Vec2{});
      } else if (down) {
        engine().input().KeyDown(keys.up);
        engine().input().KeyDown(keys.right);
      } else {
        engine().input().KeyUp(keys.up);
        engine().input().KeyUp(keys.right);
      }
    };
    // The controls are held from before the start and right through it, so the same press must be
    // ignored at first and then take effect without being repeated.
    press(true);
    RunTo(kStart - 0.1);
    EXPECT_FALSE(Ninja(c.slot)->isReady) << "slot " << c.slot << " before the start";
    // Measured 0.1 s before the start, so the distance checked below comes from the push once
    // ninjas may move.
    const Vec3 head = Ninja(c.slot)->Head->transform().position();
    RunTo(kStart + 0.6);
    // Released before the next case, because the engine and its input carry over and a held key
    // would wake a ninja in the following match.
    press(false);
    for (int slot = 0; slot < 4; ++slot)
      EXPECT_EQ(Ninja(slot)->isReady, slot == c.slot) << "slot " << slot << ", case " << c.slot;
    const Vec3 moved = Ninja(c.slot)->Head->transform().position() - head;
    EXPECT_GT(moved.x, 0.2f) << "pushed right, slot " << c.slot;
  }
}

}  // namespace
}  // namespace sg::testing
