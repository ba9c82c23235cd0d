// A gate: a block that rises from its surface for a moment of every beat.
#include <gtest/gtest.h>

#include "party/minigames/stickman_run/courses/course_data.h"
#include "party/minigames/stickman_run/pulse_script.h"
#include "party/stickman_run/run_lab.h"
#include "platform/core/game_object.h"
#include "platform/graphics/sprite_renderer.h"
#include "platform/physics2d/collider2d.h"
#include "platform/physics2d/physics2d.h"
#include "platform/time/time.h"

namespace sg {
namespace {

using testing::RunLab;

constexpr Beat kBeat{1.6f, 0.3f};
constexpr float kGateX = 6;

class RunGateTest : public RunLab {
 protected:
  PulseScript& Gate() { return *GameObject::Find("Block")->GetComponent<PulseScript>(); }
  // Whatever a bot's ray along the floor meets from the left of the gate.
  bool RaySeesTheGate() {
    const float y = -course.height / 2 + 0.4f;
    const RaycastHit2D hit = Physics2D::Raycast({kGateX - 3, y}, {1, 0}, 6);
    return hit && hit.collider->gameObject().name() == "Block";
  }
};

// Up for its moment of the beat: solid, seen by the bots' rays, in its own colours. Down the
// rest of the time: nothing to run into or to see, and faded.
TEST_F(RunGateTest, AGateRisesAndSinksOnItsBeat) {
  course.blocks = {{kGateX, 0.8f, 1.6f, Side::kFloor, kBeat}};
  Load({{.slot = 0, .x = 0}});  // a runner that stays put, far from the gate
  PulseScript& gate = Gate();
  ASSERT_TRUE(gate.piece);
  ASSERT_FALSE(gate.sprites.empty());
  SpriteRenderer& face = *gate.sprites.back();
  const float ownAlpha = 1;
  bool wasUp = false, wasDown = false;
  for (int i = 0; i < 200; ++i) {  // four seconds: two beats and more
    Step();
    const double t = Time::timeAsDouble();
    if (gate.IsOnAt(t - 0.04) != gate.IsOnAt(t + 0.04))
      continue;  // next to a change of the beat
    const bool up = gate.IsOnAt(t);
    (up ? wasUp : wasDown) = true;
    EXPECT_EQ(gate.piece->enabled(), up) << t;
    EXPECT_EQ(RaySeesTheGate(), up) << t;
    EXPECT_NEAR(face.color.a, up ? ownAlpha : ownAlpha * gate.fadedAlpha, 1e-4) << t;
  }
  EXPECT_TRUE(wasUp);
  EXPECT_TRUE(wasDown);
}

// The beat is the share of time the gate stands, shifted by its phase.
TEST_F(RunGateTest, TheBeatIsUpForItsShareOfEveryPeriod) {
  PulseScript beat;
  beat.period = 2;
  beat.onSeconds = 0.5f;
  beat.phase = 0.25f;
  struct Case {
    double t;
    bool up;
  };
  for (const Case& c :
       {Case{0, true}, Case{0.2, true}, Case{0.3, false}, Case{1.7, false}, Case{1.8, true},
        Case{2.2, true}, Case{2.3, false}, Case{-0.2, true}, Case{-0.3, false}}) {
    EXPECT_EQ(beat.IsOnAt(c.t), c.up) << c.t;
  }
  beat.period = 0;
  EXPECT_TRUE(beat.IsOnAt(1.3)) << "without a beat a piece is always there";
}

// A gate never rises into a runner standing where it would be: it waits until the place is
// free, then comes up on its next moment.
TEST_F(RunGateTest, AGateDoesNotRiseIntoARunner) {
  course.blocks = {{kGateX, 0.8f, 1.6f, Side::kFloor, kBeat}};
  Load({{.slot = 0, .x = kGateX + 0.4f}});
  PulseScript& gate = Gate();
  PlayerScript& red = *Runner(0);
  const float y = red.transform().position().y;
  for (int i = 0; i < 200; ++i) {
    Step();
    ASSERT_FALSE(gate.piece->enabled()) << "rose into the runner";
  }
  EXPECT_NEAR(red.transform().position().y, y, 0.05f) << "the runner was not thrown about";
  red.Die(nullptr, false);
  EXPECT_TRUE(RunUntil([&] { return gate.piece->enabled(); }, 2));
}

}  // namespace
}  // namespace sg
