// Footballers, the ball's kick and the bot, on the real scene.
#include <gtest/gtest.h>

#include <cstdio>

#include "party/soccer/soccer_fixture.h"
#include "platform/core/game_object.h"
#include "platform/input/input.h"
#include "platform/physics2d/rigidbody2d.h"
#include "platform/random/random.h"
#include "platform/ui/rect_transform.h"

namespace sg {
namespace {

class SoccerPlayersTest : public testing::SoccerFixture {
 protected:
  Rigidbody2D& Body(GameObject* go) { return *go->GetComponent<Rigidbody2D>(); }
};

TEST_F(SoccerPlayersTest, TheBallFliesAwayFromTheFootballerThatRunsIntoIt) {
  // The match is started for two humans, so no bot runs at the ball during the test.
  StartSoccer(2);
  RunToKickOff();
  Rigidbody2D& ball = Body(game().BallObject.get());
  Rigidbody2D& red = Body(Footballer(0));
  // Red stands left of the ball and a little below it and runs straight at it.
  red.SetPosition({-1.5f, -0.3f});
  ball.SetPosition({0, 0});
  ball.SetVelocity({});
  const Vec2 start = ball.position();
  // With the movement callback removed, the MovePosition calls below are what carries red forward.
  game().match->onMovement = nullptr;
  // Stops at the first frame in which the ball has moved. The limit of 60 steps of 0.08 covers 4.8
  // units, well beyond the 1.5 between the two.
  for (int i = 0; i < 60 && ball.position() == start; ++i) {
    // The step has the slope of the line to the ball: 0.016 / 0.08 and 0.3 / 1.5 are both 0.2.
    red.MovePosition(red.position() + Vec2{0.08f, 0.016f});
    Frame();
  }
  // Red no longer advances here, so the distance measured is the ball's own flight after the hit.
  RunSeconds(0.3);
  const Vec2 moved = ball.position() - start;
  EXPECT_GT(moved.Length(), 0.5f) << "a kick, not a nudge";
  EXPECT_GT(moved.x, 0) << "away from the footballer";
}

TEST_F(SoccerPlayersTest, ABumpedFootballerIsPushedAwayFromTheOther) {
  StartSoccer(2);
  RunToKickOff();
  Rigidbody2D& red = Body(Footballer(0));
  Rigidbody2D& blue = Body(Footballer(1));
  red.SetPosition({0, 2});
  blue.SetPosition({0.9f, 2});
  Frame();
  // Twenty steps of 0.08 add up to 1.6 units, which would take red past blue's starting x of 0.9
  // if blue did not give way.
  for (int i = 0; i < 20; ++i) {
    red.MovePosition(red.position() + Vec2{0.08f, 0});
    Frame();
  }
  // Blue began at 0.9, so the bound asks for a real push and not just a touch.
  EXPECT_GT(blue.position().x, 0.95f) << "blue was pushed on, to the right";
  EXPECT_LT(red.position().x, blue.position().x);
}

TEST_F(SoccerPlayersTest, AHumanRunsAlongItsStickAndTurnsToFaceIt) {
  StartSoccer(2);
  RunToKickOff();
  auto* red = Footballer(0)->GetComponent<SoccerPlayer>();
  Rigidbody2D& body = Body(Footballer(0));
  body.SetPosition({-3, -2});
  Frame();
  const Vec2 start = body.position();
  engine().input().SetScriptedAxes(0, {0, 1});
  RunSeconds(0.5);
  engine().input().SetScriptedAxes(0, {});
  const Vec2 moved = body.position() - start;
  // Distance is speed times the 0.5 s the stick was held; the margin leaves room for starting up.
  EXPECT_NEAR(moved.y, red->MoveSpeed * 0.5f, 0.25f);
  EXPECT_NEAR(moved.x, 0, 0.05f);
  // Local up points along the stick (up): no turn.
  EXPECT_NEAR(Footballer(0)->transform().up().y, 1, 0.05f);
}

TEST_F(SoccerPlayersTest, TheBotRunsAtTheBall) {
  StartSoccer(1);
  RunToKickOff();
  Rigidbody2D& bot = Body(Footballer(1));
  Rigidbody2D& ball = Body(game().BallObject.get());
  ball.SetPosition({3, 3});
  ball.SetVelocity({});
  // The human is parked in the far corner, out of the bot's way to the ball.
  Body(Footballer(0)).SetPosition({-5, -3});
  const float before = (ball.position() - bot.position()).Length();
  RunSeconds(0.5);
  const float after = (ball.position() - bot.position()).Length();
  // The ball was stopped, so the gap closes mainly by the bot's own running: at least 0.8 units in
  // half a second.
  EXPECT_LT(after, before - 0.8f);
  EXPECT_TRUE(Footballer(1)->GetComponent<SoccerPlayer>()->moving());
}

// Bots-only matches (the humans under the autopilot) over twenty seeds: every match ends, goals
// are scored, and neither side wins far more than its share.
TEST_F(SoccerPlayersTest, BotMatchesOverTwentySeedsEndWithGoalsAndNoSideFavoured) {
  // One player gives a match of red against blue, four give two footballers a side.
  for (int players : {1, 4}) {
    int wins[2] = {0, 0};
    int draws = 0;
    int goals = 0;
    for (uint64_t seed = 1; seed <= 20; ++seed) {
      // Seeded before the scene loads, so that random draws made while it starts also follow the
      // seed and a failing match can be played again.
      Random::InitState(seed);
      StartSoccer(players, false, /*autopilot=*/true);
      // Covers the wait of about a second before the start and the 120 s clock, with a little to
      // spare.
      RunSeconds(122.5);
      ASSERT_TRUE(match().IsGameOver) << "seed " << seed;
      const int red = game().RedGoals, blue = game().BlueGoals;
      goals += red + blue;
      // Draws are counted apart and go to neither side, so wins and draws together make 20.
      if (red == blue)
        ++draws;
      else
        ++wins[red > blue ? 0 : 1];
    }
    std::printf("soccer balance, %d players: red %d, blue %d, draws %d, goals %d\n", players,
                wins[0], wins[1], draws, goals);
    // Twenty goals in twenty matches is an average of one each; single matches may still end 0-0.
    EXPECT_GE(goals, 20) << players << " players";
    // Allows a side up to 14 of 20 wins, or 70 percent, which leaves room for chance in so few
    // matches.
    EXPECT_LE(wins[0], 14) << players << " players";
    EXPECT_LE(wins[1], 14) << players << " players";
  }
}

// Every player's footballer runs with its keyboard set, its gamepad's stick and a drag on its
// own corner's stick, and nobody else's footballer moves.
TEST_F(SoccerPlayersTest, EveryPlayerRunsWithItsKeysItsGamepadAndItsCornerStickOnly) {
  StartSoccer(4);
  RunToKickOff();
  InputState& input = engine().input();
  const auto positions = [&] {
    std::array<Vec2, 4> at;
    for (int slot = 0; slot < 4; ++slot)
      at[slot] = Body(Footballer(slot)).position();
    return at;
  };
  // Runs one way of steering for a third of a second and checks who moved where.
  const auto check = [&](int slot, const std::function<void(bool)>& steer, Vec2 expected,
                         const char* how) {
    SCOPED_TRACE(how);
    // All four positions are taken, not just the steered one, so that a footballer reacting to
    // another player's input shows up.
    const std::array<Vec2, 4> before = positions();
    steer(true);
    RunSeconds(0.3);
    steer(false);
    // Two frames with the input released, so that it is no longer held when the next way of
    // steering begins.
    Frames(2);
    const std::array<Vec2, 4> after = positions();
    const Vec2 moved = after[slot] - before[slot];
    // The dot product measures the run along the expected direction: a move of (0.1, 0.9) against
    // (0, 1) gives 0.9, while running the wrong way gives a negative number.
    EXPECT_GT(Vec2::Dot(moved, expected), 0.5f) << "slot " << slot;
    for (int other = 0; other < 4; ++other) {
      if (other != slot) {
        EXPECT_LT((after[other] - before[other]).Length(), 0.05f) << "slot " << other << " moved";
      }
    }
  };
  // The three ways steer up, right and left, so movement left over from one cannot pass for the
  // next.
  for (int slot = 0; slot < 4; ++slot) {
    SCOPED_TRACE(slot);
    const KeyboardSet& keys = kKeyboardSets[slot];
    check(
        slot, [&](bool on) { on ? input.KeyDown(keys.up) : input.KeyUp(keys.up); }, {0, 1}, "keys");
    check(
        slot,
        [&](bool on) {
          input.SetGamepadAxes(slot, on ? Vec2{1, 0} : Vec2{});
        },
        {1, 0}, "gamepad");
    GameObject* corner = GameObject::Find("PlayerJoystick" + std::to_string(slot + 1));
    ASSERT_NE(corner, nullptr);
    const ScreenRect ring = corner->GetComponent<RectTransform>()->screenRect();
    const Vec2 centre = ring.center();
    check(
        slot,
        [&](bool on) {
          if (on) {
            // Each player has a pointer number of its own, slot + 1, as separate fingers would.
            input.PointerDown(slot + 1, centre);
            // A whole ring width from the centre ends outside the ring, so the drag is a long one
            // to the left.
            input.PointerMove(slot + 1, centre - Vec2{ring.size().x, 0});
          } else {
            input.PointerUp(slot + 1, centre - Vec2{ring.size().x, 0});
          }
        },
        {-1, 0}, "touch");
  }
}

}  // namespace
}  // namespace sg
