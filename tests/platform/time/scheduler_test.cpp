/*
 * Runs delayed calls and coroutines on the fixture's simulated clock and checks on which frame
 * they act and what ends them. Each frame is 1/60 s and frame 1 is at t = 0, so frame n shows (n -
 * 1)/60, from which the expected stamps follow. A Timed component does the work and records it in
 * lists and counters that the tests read back.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/core/game_object.h"
#include "platform/time/routine.h"
#include "support/engine_fixture.h"

namespace sg {
namespace {

class Timed : public Component {
 public:
  Timed() {
    // Invoke finds its target by the name given here. The lambdas hold this component's address,
    // so a pending call must not outlive it.
    Expose("A", [this] { calls.push_back("A@" + Stamp()); });
    Expose("B", [this] { calls.push_back("B@" + Stamp()); });
    Expose("Tick", [this] { ++ticks; });
  }
  std::string Stamp() const { return std::to_string(Time::frameCount()); }

  Routine WaitThenMark(float seconds, bool realtime) {
    marks.push_back("start");
    if (realtime) {
      co_await WaitForSecondsRealtime{seconds};
    } else {
      co_await WaitForSeconds{seconds};
    }
    marks.push_back("done@" + Stamp());
  }
  Routine Forever() {
    for (;;) {
      ++loops;
      // A wait of zero still gives up the rest of the frame; without that the loop would never
      // return to its caller.
      co_await WaitForSeconds{0};
    }
  }
  Routine Child() {
    co_await NextFrame{};
    marks.push_back("child");
  }
  Routine Parent() {
    co_await Child();
    marks.push_back("parent");
  }
  Routine StopsItself() {
    marks.push_back("before");
    // The routine is still running on its own frame at this point, so that frame cannot be
    // destroyed until the next co_await suspends it.
    StopAllCoroutines();
    co_await NextFrame{};
    marks.push_back("after");  // never reached
  }

  std::vector<std::string> calls;
  std::vector<std::string> marks;
  int ticks = 0;
  int loops = 0;
};

class SchedulerTest : public testing::EngineFixture {
 protected:
  void SetUp() override {
    Frame();  // frame 1 at t = 0
    timed = GameObject::Create("timed")->AddComponent<Timed>();
  }
  Timed* timed = nullptr;
};

TEST_F(SchedulerTest, InvokeFiresOnTheFrameWhoseClockReachesTheDelay) {
  timed->Invoke("A", 1.2f);  // scheduled at t = 0: due on frame 73 (t = 72/60 = 1.2)
  Frames(71);
  EXPECT_TRUE(timed->calls.empty());
  EXPECT_TRUE(timed->IsInvoking("A"));
  Frame();
  EXPECT_EQ(timed->calls, (std::vector<std::string>{"A@73"}));
  EXPECT_FALSE(timed->IsInvoking("A"));
}

TEST_F(SchedulerTest, CallsDueTogetherRunInSchedulingOrderAndEarlierDueFirst) {
  timed->Invoke("B", 0.5f);
  timed->Invoke("A", 0.5f);
  // 0.49 s lies between frame 30 (29/60 = 0.483) and frame 31 (0.5), so all three calls land on
  // frame 31. This one runs first because it was due earlier, not because of when it was
  // scheduled.
  timed->Invoke("B", 0.49f);
  RunSeconds(0.6);
  EXPECT_EQ(timed->calls, (std::vector<std::string>{"B@31", "B@31", "A@31"}));
}

TEST_F(SchedulerTest, ZeroOrNegativeDelaysYieldOneFrameAndNeverSpin) {
  timed->Invoke("A", 0);
  timed->Invoke("B", -3);
  EXPECT_TRUE(timed->calls.empty());
  Frame();
  EXPECT_EQ(timed->calls, (std::vector<std::string>{"A@2", "B@2"}));
  timed->StartCoroutine(timed->Forever());
  // StartCoroutine runs the body up to its first wait straight away, so one loop is counted before
  // any frame has passed; three frames then make four.
  EXPECT_EQ(timed->loops, 1);
  Frames(3);
  EXPECT_EQ(timed->loops, 4);
}

TEST_F(SchedulerTest, RepeatingCallFiresAtMostOncePerFrameAndCancels) {
  // The interval is a hair longer than a frame (0.016667), so the due time drifts and may miss a
  // frame, hence a range instead of an exact count.
  timed->InvokeRepeating("Tick", 0, 0.01667f);
  Frames(60);
  EXPECT_GE(timed->ticks, 58);
  EXPECT_LE(timed->ticks, 60);
  timed->CancelInvoke("Tick");
  const int before = timed->ticks;
  Frames(10);
  EXPECT_EQ(timed->ticks, before);
}

TEST_F(SchedulerTest, DelayedCallsSurviveDeactivationButNotDestruction) {
  timed->Invoke("A", 0.1f);
  timed->gameObject().SetActive(false);
  RunSeconds(0.2);
  // Delayed calls keep running on an inactive object, unlike the routines in the next test.
  EXPECT_EQ(timed->calls.size(), 1u);
  timed->gameObject().SetActive(true);
  timed->Invoke("A", 0.1f);
  Destroy(&timed->gameObject());
  RunSeconds(0.2);  // the call is dropped with its object; nothing dangles
}

TEST_F(SchedulerTest, RoutinesEndWhenTheirObjectIsDeactivatedOrDestroyed) {
  auto handle = timed->StartCoroutine(timed->WaitThenMark(0.5f, false));
  EXPECT_TRUE(handle.running());
  timed->gameObject().SetActive(false);
  EXPECT_FALSE(handle.running());
  timed->gameObject().SetActive(true);
  // Switching the object back on does not revive the routine: a full second later only "start" is
  // recorded.
  RunSeconds(1);
  EXPECT_EQ(timed->marks, (std::vector<std::string>{"start"}));
  // A routine cannot start on an inactive object.
  timed->gameObject().SetActive(false);
  EXPECT_FALSE(timed->StartCoroutine(timed->WaitThenMark(0.1f, false)).running());
  timed->gameObject().SetActive(true);
  timed->StartCoroutine(timed->WaitThenMark(0.1f, false));
  Destroy(&timed->gameObject());
  RunSeconds(0.5);
}

TEST_F(SchedulerTest, RealTimeWaitsRunOnAtTimeScaleZero) {
  Time::SetTimeScale(0);
  timed->StartCoroutine(timed->WaitThenMark(0.5f, true));
  timed->StartCoroutine(timed->WaitThenMark(0.5f, false));
  RunSeconds(1);
  // Half a second is 30 frames, which gives frame 31 for the real-time wait. The scaled wait never
  // ends because its clock stands still.
  EXPECT_EQ(timed->marks, (std::vector<std::string>{"start", "start", "done@31"}));
  // The scale is set through a static call and not on an object of this test, so it is put back.
  Time::SetTimeScale(1);
}

TEST_F(SchedulerTest, ChildRoutinesResumeTheirParent) {
  timed->StartCoroutine(timed->Parent());
  Frame();
  // The parent goes on in the same frame in which its child ends, so one frame is enough for both
  // marks.
  EXPECT_EQ(timed->marks, (std::vector<std::string>{"child", "parent"}));
}

TEST_F(SchedulerTest, ARoutineThatStopsItselfEndsSafely) {
  auto handle = timed->StartCoroutine(timed->StopsItself());
  Frames(3);
  EXPECT_FALSE(handle.running());
  EXPECT_EQ(timed->marks, (std::vector<std::string>{"before"}));
}

TEST_F(SchedulerTest, StopCoroutineStopsOnlyThatRoutine) {
  auto first = timed->StartCoroutine(timed->WaitThenMark(0.2f, false));
  timed->StartCoroutine(timed->WaitThenMark(0.3f, false));
  timed->StopCoroutine(first);
  RunSeconds(0.5);
  // Both routines mark "start" as they are started, before the stop. The survivor's 0.3 s is 18
  // frames, so it ends on frame 19.
  EXPECT_EQ(timed->marks, (std::vector<std::string>{"start", "start", "done@19"}));
}

// Switching an object off ends every routine of its own and none of another's, also for an owner
// whose earlier routines have finished or been stopped and reaped.
TEST_F(SchedulerTest, SwitchingOffEndsOnlyThatOwnersRoutinesHoweverOftenItStartsAgain) {
  Timed* other = GameObject::Create("other")->AddComponent<Timed>();
  auto theirs = other->StartCoroutine(other->Forever());
  for (int round = 0; round < 3; ++round) {
    SCOPED_TRACE(round);
    // In each round one routine is still waiting, one keeps looping and one is already finished
    // when the object goes off, so the owner's list changes before it is used.
    auto a = timed->StartCoroutine(timed->WaitThenMark(5, false));
    auto b = timed->StartCoroutine(timed->Forever());
    auto quick = timed->StartCoroutine(timed->WaitThenMark(0.05f, false));
    RunSeconds(0.1);  // `quick` finishes and is reaped
    EXPECT_FALSE(quick.running());
    timed->gameObject().SetActive(false);
    EXPECT_FALSE(a.running());
    EXPECT_FALSE(b.running());
    EXPECT_TRUE(theirs.running());
    timed->gameObject().SetActive(true);
  }
  const int loops = other->loops;
  Frames(2);
  // The other object's routine still loops exactly once a frame after three rounds.
  EXPECT_EQ(other->loops, loops + 2);
}

}  // namespace
}  // namespace sg
