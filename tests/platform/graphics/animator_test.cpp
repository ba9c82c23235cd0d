/*
 * Runs an Animator on a small figure through engine frames and checks the pose, the current clip
 * and the events that result. Clips are built in code and reach the animator either as states of a
 * controller or through AddClip. A frame lasts a sixtieth of a second, so frame counts stand for
 * clip times: 30 frames reach the middle of a one-second clip. Parameters and triggers change the
 * playing state only when a frame runs, so a test sets them, steps and then looks.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "platform/core/game_object.h"
#include "platform/graphics/animator.h"
#include "platform/graphics/mesh_renderer.h"
#include "platform/physics3d/box_collider.h"
#include "platform/physics3d/collision.h"
#include "platform/physics3d/rigidbody.h"
#include "support/engine_fixture.h"

namespace sg {
namespace {

using testing::EngineFixture;

// A clip that swings "Arm" about x from 0 to `degrees` over one second.
AnimationClipPtr Swing(std::string name, float degrees, bool loop = true) {
  // The keys are linear and one second apart, so the angle is degrees × time: 60 degrees gives 30
  // after half a second, or one degree a frame.
  auto clip = std::make_shared<AnimationClip>();
  clip->name = std::move(name);
  clip->length = 1;
  clip->loop = loop;
  ClipTrack track;
  track.path = "Arm";
  track.interpolation = Interpolation::kLinear;
  track.keys = {{0, {0, 0, 0}}, {1, {degrees, 0, 0}}};
  clip->tracks.push_back(track);
  return clip;
}

// Counts the animation events it receives.
class EventCounter : public Component {
 public:
  // Clip events find their operation by name, so this must match the name in the event pushed onto
  // the clip.
  EventCounter() {
    Expose("Hit", [this] { ++hits; });
  }
  int hits = 0;
};

class AnimatorTest : public EngineFixture {
 protected:
  // The tracks address the arm by its path below the animator's object, so it must be called "Arm"
  // and be a child of the root.
  AnimatorTest() {
    root = GameObject::Create("Figure");
    arm = GameObject::Create("Arm", root);
    animator = root->AddComponent<Animator>();
  }
  float ArmAngle() const { return arm->transform().localEulerAngles().x; }

  GameObject* root;
  GameObject* arm;
  Animator* animator;
};

TEST_F(AnimatorTest, ClipsMoveTransformsInHeadlessFrames) {
  auto controller = std::make_shared<AnimatorController>();
  controller->states.push_back({"Swing", Swing("Swing", 60, false), 1});
  // No Play call is needed: the controller starts in its first state.
  animator->SetController(controller);
  Frames(30);  // half a second
  EXPECT_NEAR(ArmAngle(), 30, 1.5f);
  Frames(60);  // a once clip holds its last pose
  EXPECT_NEAR(ArmAngle(), 60, 0.1f);
  // 90 frames of a one-second clip give 1.5, so the time runs on past the end although the pose is
  // held.
  EXPECT_NEAR(animator->normalizedTime(), 1.5f, 0.02f);
}

TEST_F(AnimatorTest, SpeedScalesPlayback) {
  auto controller = std::make_shared<AnimatorController>();
  controller->states.push_back({"Swing", Swing("Swing", 60, false), 1});
  animator->SetController(controller);
  animator->speed = 2;
  // 15 frames at double speed cover half a second of the clip. One frame now moves the arm two
  // degrees, hence the wider tolerance than at normal speed.
  Frames(15);
  EXPECT_NEAR(ArmAngle(), 30, 2.5f);
}

TEST_F(AnimatorTest, TriggerTransitionCrossFadesAndIsConsumed) {
  auto controller = std::make_shared<AnimatorController>();
  controller->states.push_back({"Low", Swing("Low", 0), 1});
  controller->states.push_back({"High", Swing("High", 80, false), 1});
  // The empty first name lets this transition leave any state, and the last value makes the fade
  // half a second long.
  controller->transitions.push_back(
      {"", "High", {{AnimatorCondition::Mode::kTrigger, "Go"}}, false, 1, 0.5f});
  animator->SetController(controller);
  Frames(5);
  EXPECT_EQ(animator->currentClip(), "Low");
  animator->SetTrigger("Go");
  Frame();
  EXPECT_EQ(animator->currentClip(), "High");
  EXPECT_FALSE(animator->GetTrigger("Go"));
  EXPECT_TRUE(animator->IsInTransition());
  Frames(14);  // a quarter second in: half-way through the fade
  // "High" has reached 80 × 0.25 = 20 degrees; blended half-way from 0 that shows about 10.
  EXPECT_NEAR(ArmAngle(), 10, 2);
  // By now "High" has played for 75 frames, or 1.25 s, which is past both the fade and the end of
  // the clip.
  Frames(60);
  EXPECT_FALSE(animator->IsInTransition());
  EXPECT_NEAR(ArmAngle(), 80, 0.1f);
}

TEST_F(AnimatorTest, ConditionsOnBoolsIntegersFloatsAndExitTime) {
  using Mode = AnimatorCondition::Mode;
  auto controller = std::make_shared<AnimatorController>();
  for (const char* name : {"Idle", "Air", "Idle2", "Land", "Done"})
    controller->states.push_back({name, Swing(name, 10, false), 1});
  // Order matters for the two transitions out of "Air". After a hard landing the conditions of
  // both hold and the earlier one wins; if they were swapped, "Land" would never be reached. With
  // a fall speed of 2 only the second holds.
  controller->transitions = {
      {"Idle", "Air", {{Mode::kIf, "Air"}}, false, 1, 0},
      {"Air", "Land", {{Mode::kIfNot, "Air"}, {Mode::kGreater, "Fall speed", 5}}, false, 1, 0},
      {"Air", "Idle", {{Mode::kIfNot, "Air"}}, false, 1, 0},
      {"Idle", "Idle2", {{Mode::kEquals, "Random Idle ID", 2}}, false, 1, 0},
      {"Land", "Done", {}, true, 1, 0},
  };
  animator->SetController(controller);
  struct Step {
    const char* what;
    int frames;
    const char* expected;
  };
  // The steps build on each other: each begins in the state the previous one left, and a step with
  // an empty text only lets time pass. "Land" is still playing about half a second after it was
  // entered, and is over 40 frames later.
  const std::vector<Step> steps = {
      {"", 1, "Idle"},
      {"air on", 1, "Air"},
      {"air off, soft landing", 1, "Idle"},
      {"air on", 1, "Air"},
      {"air off, hard landing", 1, "Land"},
      {"", 30, "Land"},  // waits for its exit time
      {"", 40, "Done"},
  };
  for (const Step& s : steps) {
    const std::string what = s.what;
    if (what == "air on")
      animator->SetBool("Air", true);
    if (what == "air off, soft landing") {
      animator->SetBool("Air", false);
      animator->SetFloat("Fall speed", 2);
    }
    if (what == "air off, hard landing") {
      animator->SetBool("Air", false);
      animator->SetFloat("Fall speed", 9);
    }
    Frames(s.frames);
    EXPECT_EQ(animator->currentClip(), s.expected) << what;
  }
  // Playback ended in "Done", which no transition leaves. Setting a copy of the controller starts
  // again from "Idle", where "Air" is off and only the integer condition can hold.
  auto idle = std::make_shared<AnimatorController>(*controller);
  animator->SetController(idle);
  animator->SetInteger("Random Idle ID", 2);
  Frame();
  EXPECT_EQ(animator->currentClip(), "Idle2");
}

// Conditions see parameters set after they were first tested, and a float outranks an integer of
// the same name from the moment it is set.
TEST_F(AnimatorTest, ConditionsSeeParametersSetAfterTheirFirstTest) {
  using Mode = AnimatorCondition::Mode;
  auto controller = std::make_shared<AnimatorController>();
  for (const char* name : {"Low", "High"})
    controller->states.push_back({name, Swing(name, 10, true), 1});
  controller->transitions = {
      {"Low", "High", {{Mode::kGreater, "Level", 5}, {Mode::kIfNot, "Hold"}}, false, 1, 0},
      {"High", "Low", {{Mode::kLess, "Level", 5}}, false, 1, 0},
  };
  animator->SetController(controller);
  struct Step {
    const char* what;
    const char* expected;
  };
  // The integer 7 passes the first condition, but "Hold" blocks the transition until it is
  // released. Float 1 then takes over from the integer and leads back to "Low". Integer 9 changes
  // nothing, because the float of that name still counts, and float 6 leads to "High" again.
  const std::vector<Step> steps = {
      {"nothing set", "Low"}, {"int 7, held", "Low"}, {"released", "High"},
      {"float 1", "Low"},     {"int 9", "Low"},       {"float 6", "High"},
  };
  for (const Step& s : steps) {
    const std::string what = s.what;
    if (what == "int 7, held") {
      animator->SetInteger("Level", 7);
      animator->SetBool("Hold", true);
    }
    if (what == "released")
      animator->SetBool("Hold", false);
    if (what == "float 1")
      animator->SetFloat("Level", 1);
    if (what == "int 9")
      animator->SetInteger("Level", 9);
    if (what == "float 6")
      animator->SetFloat("Level", 6);
    // The second frame gives a transition that wrongly leads straight back the chance to show
    // itself.
    Frames(2);
    EXPECT_EQ(animator->currentClip(), s.expected) << what;
  }
}

// A track that holds one value writes exactly what sampling it would: its keys' own bits at and
// beyond the ends, and +0 for a zero in between (the blend of a -0 with itself); a stepped track
// keeps a key's bits throughout, and keys that differ only in the sign of a zero, or in one
// axis, still blend.
TEST_F(AnimatorTest, TracksThatHoldOneValueWriteWhatSamplingGives) {
  struct Case {
    const char* what;
    Interpolation interpolation;
    std::vector<Keyframe> keys;
  };
  // Equal values with different bits are the point here, as -0 == 0 holds while their bits differ.
  // The single key at 0.25 s also covers times before the first key, and the last case makes sure
  // that one constant axis does not pass for a constant track.
  const std::vector<Case> cases = {
      {"smooth, -0 in every key",
       Interpolation::kSmooth,
       {{0, {-0.0f, 30, 0}}, {1, {-0.0f, 30, 0}}}},
      {"linear, zeros of both signs",
       Interpolation::kLinear,
       {{0, {0, -0.0f, 12}}, {0.5f, {-0.0f, 0, 12}}, {1, {0, -0.0f, 12}}}},
      {"stepped, -0", Interpolation::kStep, {{0, {-0.0f, 5, -0.0f}}, {1, {-0.0f, 5, -0.0f}}}},
      {"stepped, zeros of both signs",
       Interpolation::kStep,
       {{0, {-0.0f, 5, 0}}, {0.5f, {0, 5, -0.0f}}, {1, {-0.0f, 5, 0}}}},
      {"one key", Interpolation::kSmooth, {{0.25f, {-0.0f, -20, 0}}}},
      {"same x, y moves", Interpolation::kLinear, {{0, {5, 0, 0}}, {1, {5, 40, 0}}}},
  };
  for (const Case& c : cases) {
    auto clip = std::make_shared<AnimationClip>();
    clip->name = c.what;
    // The keys end at 1 s at the latest, the clip at 1.5 s and the 100 frames at about 1.67 s, so
    // the loop also samples after the last key and after the clip has ended.
    clip->length = 1.5f;
    clip->loop = false;
    ClipTrack track;
    track.path = "Arm";
    track.interpolation = c.interpolation;
    track.keys = c.keys;
    clip->tracks.push_back(track);
    auto controller = std::make_shared<AnimatorController>();
    controller->states.push_back({c.what, clip, 1});
    animator->SetController(controller);
    GameObject* twin = GameObject::Create("Twin");
    for (int frame = 0; frame < 100; ++frame) {
      Frame();
      const float t = clip->LocalTime(animator->clipTime());
      // The twin takes the sampled angles through the same conversion and setter, so a difference
      // can come only from the value the animator wrote.
      twin->transform().SetLocalRotation(Quat::Euler(track.Sample(t)));
      const Quat want = twin->transform().localRotation();
      const Quat got = arm->transform().localRotation();
      // Compares bytes because == would treat -0 and +0 as equal.
      ASSERT_EQ(std::memcmp(&want, &got, sizeof want), 0) << c.what << " at " << t;
    }
  }
}

// Setting a parameter finds it by its name's text, not its address: a buffer reused for another
// name sets that name, and more names than are remembered still each keep their own value.
TEST_F(AnimatorTest, ParametersAreSetByTheirNamesText) {
  std::string buffer = "Air";
  animator->SetBool(buffer, true);
  buffer[1] = 'r';  // "Arr", in the same place
  animator->SetBool(buffer, false);
  buffer = "Air";
  // The view stops before the end of the buffer's text, so the name has to be taken by its length
  // and not up to a terminating zero.
  animator->SetBool(std::string_view(buffer.data(), 2), true);  // "Ai"
  EXPECT_TRUE(animator->GetBool("Air"));
  EXPECT_FALSE(animator->GetBool("Arr"));
  EXPECT_TRUE(animator->GetBool("Ai"));
  const char* names[] = {"a", "b", "c", "d", "e", "f"};
  // Cycling through six names three times returns to each one after five others have been used,
  // and an integer and a float share every name.
  for (int round = 0; round < 3; ++round) {
    for (int i = 0; i < 6; ++i) {
      animator->SetInteger(names[i], round * 10 + i);
      animator->SetFloat(names[i], float(round * 100 + i));
    }
  }
  // The last round is number 2, which leaves 2 × 10 + i in the integers and 2 × 100 + i in the
  // floats. Neither kind may overwrite the other.
  for (int i = 0; i < 6; ++i) {
    EXPECT_EQ(animator->GetInteger(names[i]), 20 + i) << names[i];
    EXPECT_EQ(animator->GetFloat(names[i]), float(200 + i)) << names[i];
  }
}

// A transition leaves only the state it names; one from any state never re-enters the state it
// goes to; while a name with no state plays, transitions compare with that name; a new
// controller brings its own transitions.
TEST_F(AnimatorTest, TransitionsLeaveTheStateTheyNameAndAnyStateOnesNeverReenter) {
  using Mode = AnimatorCondition::Mode;
  auto controller = std::make_shared<AnimatorController>();
  for (const char* name : {"A", "B", "C"})
    controller->states.push_back({name, Swing(name, 10), 1});
  controller->transitions = {
      {"", "C", {{Mode::kTrigger, "ToC"}}, false, 1, 0},
      {"A", "B", {{Mode::kIf, "Go"}}, false, 1, 0},
      {"B", "A", {{Mode::kIfNot, "Go"}}, false, 1, 0},
  };
  animator->SetController(controller);
  Frame();
  EXPECT_EQ(animator->currentClip(), "A");
  animator->SetBool("Go", true);
  // More than one frame runs so that a wrong step from B back to A would be seen.
  Frames(3);
  EXPECT_EQ(animator->currentClip(), "B") << "A to B, and B to A does not hold";
  animator->SetTrigger("ToC");
  Frame();
  EXPECT_EQ(animator->currentClip(), "C");
  EXPECT_FALSE(animator->GetTrigger("ToC")) << "used up by the transition";
  animator->SetBool("Go", false);
  animator->SetTrigger("ToC");
  Frames(10);
  EXPECT_EQ(animator->currentClip(), "C") << "B to A does not leave C";
  EXPECT_TRUE(animator->GetTrigger("ToC")) << "nothing took it: C is not re-entered";
  // The frame that entered C left its time at zero, and ten more make 10/60 s. Entering C again
  // would have set the time back.
  EXPECT_NEAR(animator->clipTime(), 10 / 60.0f, 1e-4f);
  // The trigger set above is still waiting, so the next frame can use it to leave this name.
  animator->Play("Nowhere");  // a name with no state
  EXPECT_EQ(animator->currentClip(), "Nowhere");
  Frame();
  EXPECT_EQ(animator->currentClip(), "C") << "from any state, the name's too";

  auto other = std::make_shared<AnimatorController>();
  for (const char* name : {"A", "B"})
    other->states.push_back({name, Swing(name, 10), 1});
  // This transition has no conditions, so if it were also tried while A plays, it would restart A
  // on every frame and the time would never reach 10/60 s.
  other->transitions = {{"B", "A", {}, false, 1, 0}};
  animator->SetController(other);
  Frames(10);
  EXPECT_EQ(animator->currentClip(), "A");
  EXPECT_NEAR(animator->clipTime(), 10 / 60.0f, 1e-4f) << "never re-entered";
}

TEST_F(AnimatorTest, PlayOfThePlayingClipDoesNothing) {
  animator->AddClip(Swing("Swing", 60, false));
  animator->AddClip(Swing("Other", -60, false));
  animator->Play("Swing");
  Frames(30);
  const float before = animator->clipTime();
  animator->Play("Swing");
  EXPECT_FLOAT_EQ(animator->clipTime(), before);
  // 90 frames have run in total, so the clip time is near 1.5 s while the arm stays at the last
  // key.
  Frames(60);  // ended: playing it again still does not restart it
  animator->Play("Swing");
  EXPECT_NEAR(ArmAngle(), 60, 0.1f);
  EXPECT_GT(animator->clipTime(), 1);
  animator->PlayFrom("Swing", 0);  // an explicit restart does
  EXPECT_FLOAT_EQ(animator->clipTime(), 0);
  EXPECT_FLOAT_EQ(animator->ClipLength("Other"), 1);
  // An unknown name gives a length of zero.
  EXPECT_FLOAT_EQ(animator->ClipLength("Missing"), 0);
}

TEST_F(AnimatorTest, UnanimatedObjectsReturnToRestPose) {
  // Set before any clip plays, this turn about z belongs to the rest pose. "Swing" then takes the
  // arm to 60 degrees about x, and a clip without a track for the arm must bring the rest pose
  // back instead of leaving the arm there.
  arm->transform().SetLocalEulerAngles({0, 0, 5});
  animator->AddClip(Swing("Swing", 60, false));
  animator->AddClip("Timer", 2);  // moves nothing
  animator->Play("Swing");
  Frames(60);
  animator->Play("Timer");
  Frame();
  EXPECT_NEAR(arm->transform().localEulerAngles().z, 5, 0.01f);
  EXPECT_NEAR(ArmAngle(), 0, 0.01f);
}

TEST_F(AnimatorTest, EventsReachTheObjectOncePerPass) {
  // Swing returns a pointer to a constant clip, but the object itself was created non-constant, so
  // casting the const away to add an event is allowed.
  auto clip = std::const_pointer_cast<AnimationClip>(Swing("Punch", 90));
  clip->events.push_back({0.5f, "Hit", {}});
  auto* counter = root->AddComponent<EventCounter>();
  animator->AddClip(clip);
  animator->Play("Punch");
  // The event at 0.5 s falls on frame 30. Checking after 29 and 31 frames avoids depending on how
  // the sum of the frame times rounds. The second pass reaches it at 1.5 s, between frames 89 and
  // 92.
  Frames(29);
  EXPECT_EQ(counter->hits, 0);
  Frames(2);
  EXPECT_EQ(counter->hits, 1);
  Frames(58);  // to 1.48 s: no second pass yet
  EXPECT_EQ(counter->hits, 1);
  Frames(3);
  EXPECT_EQ(counter->hits, 2);
}

TEST_F(AnimatorTest, RootTracksNeedRootMotion) {
  auto clip = std::make_shared<AnimationClip>();
  clip->name = "Hop";
  clip->loop = false;
  // An empty path means the animator's own object. Only its position track depends on
  // applyRootMotion; the scale track is applied either way.
  clip->tracks.push_back(
      {"", ClipProperty::kPosition, Interpolation::kLinear, {{0, {0, 0, 0}}, {1, {0, 2, 0}}}});
  clip->tracks.push_back(
      {"", ClipProperty::kScale, Interpolation::kLinear, {{0, {1, 1, 1}}, {1, {2, 2, 2}}}});
  animator->AddClip(clip);
  animator->Play("Hop");
  Frames(60);
  EXPECT_FLOAT_EQ(root->transform().position().y, 0);
  EXPECT_NEAR(root->transform().localScale().x, 2, 0.02f);
  animator->applyRootMotion = true;
  // The once clip has reached its end and holds it, so a single frame with root motion on puts the
  // root at the last key's height of 2.
  Frame();
  EXPECT_NEAR(root->transform().position().y, 2, 0.01f);
}

TEST_F(AnimatorTest, OpacityReachesRenderers) {
  auto* mesh = arm->AddComponent<MeshRenderer>();
  auto clip = std::make_shared<AnimationClip>();
  clip->name = "Fade";
  clip->loop = false;
  // Opacity is a single number carried in the x of each key; y and z stay zero. Halfway from 1 to
  // 0 it is 0.5.
  clip->tracks.push_back(
      {"Arm", ClipProperty::kOpacity, Interpolation::kLinear, {{0, {1, 0, 0}}, {1, {0, 0, 0}}}});
  animator->AddClip(clip);
  animator->Play("Fade");
  Frames(30);
  EXPECT_NEAR(mesh->opacity, 0.5f, 0.03f);
}

// Records the first trigger it enters.
class HitLog : public Component {
 public:
  void OnTriggerEnter(Collider& other) override { hits.push_back(other.name()); }
  // One name is added per call, so a hit reported twice would show as a second entry.
  std::vector<std::string> hits;
};

TEST_F(AnimatorTest, AnAnimatedFistHitsInAHeadlessRun) {
  // The fist is a kinematic trigger on an animated child; a target sits where the punch ends.
  GameObject* fist = GameObject::Create("Fist", arm);
  fist->transform().SetLocalPosition({0, 0, 0});
  // The fist reaches 0.15 from its centre and the target 0.25 from its own, which puts the
  // target's near face at z = 1.75. They meet once the arm has moved to about z = 1.6, before the
  // end of the punch at 2.
  fist->AddComponent<BoxCollider>()->SetSize({0.3f, 0.3f, 0.3f});
  fist->GetComponent<BoxCollider>()->SetIsTrigger(true);
  fist->AddComponent<Rigidbody>()->SetIsKinematic(true);
  auto* log = fist->AddComponent<HitLog>();
  GameObject* target = GameObject::Create("Target");
  target->transform().SetPosition({0, 0, 2});
  target->AddComponent<BoxCollider>()->SetSize({0.5f, 0.5f, 0.5f});

  auto clip = std::make_shared<AnimationClip>();
  clip->name = "Punch";
  clip->loop = false;
  clip->length = 0.5f;
  // The track moves the arm and not the fist, so the collider has to follow its parent's
  // transform.
  clip->tracks.push_back({"Arm",
                          ClipProperty::kPosition,
                          Interpolation::kSmooth,
                          {{0, {0, 0, 0}}, {0.5f, {0, 0, 2}}}});
  animator->AddClip(clip);
  Frames(10);
  EXPECT_TRUE(log->hits.empty());
  animator->Play("Punch");
  // The punch lasts 30 frames, and for the rest the fist stays inside the target. Staying there
  // must not count as entering again.
  Frames(60);
  ASSERT_EQ(log->hits.size(), 1u);
  EXPECT_EQ(log->hits[0], "Target");
}

}  // namespace
}  // namespace sg
