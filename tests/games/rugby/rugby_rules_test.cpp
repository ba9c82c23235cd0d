#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "games/rugby/glq_game_manager.h"
#include "games/rugby/glq_player_movement.h"
#include "games/rugby/level_completet.h"

namespace sg {
namespace {

TEST(RugbyClock, ShowsWholeMinutesAndSeconds) {
  const struct {
    float left;
    const char* text;
  } cases[] = {
      {90, "01 : 30"}, {65, "01 : 05"},   {65.9f, "01 : 05"}, {59.99f, "00 : 59"},
      {9, "00 : 09"},  {0.4f, "00 : 00"}, {0, "00 : 00"},     {-3, "00 : 00"},
  };
  for (const auto& c : cases)
    EXPECT_EQ(GLQGameManager::FormatClock(c.left), c.text) << c.left;
}

// Stick left faces +z (yaw 0), up +x (90), right −z (180), down −x (270); a centred stick, as
// when the screen is held without touching the stick, gives 0.
TEST(RugbyPlayerSteering, YawFromTheStick) {
  const struct {
    float h, v, yaw;
  } cases[] = {
      {-1, 0, 0},
      {0, 1, 90},
      {1, 0, 180},
      {0, -1, 270},
      {0, 0, 0},
      {-1, 1, 45},
      {1, 1, 135},
      {1, -1, 225},
      {-1, -1, 315},
      {0.3f, 0, 180},
      {-0.5f, -0.0001f, 359.99f},
  };
  for (const auto& c : cases)
    EXPECT_NEAR(GLQPlayerMovement::YawFromStick(c.h, c.v), c.yaw, 0.05f) << c.h << ", " << c.v;
}

// The autopilot's stick turns the runner the way it wants to go.
TEST(RugbyPlayerSteering, StickTowardsADirectionGivesItsYaw) {
  for (const Vec3 d : {Vec3{1, 0, 0}, Vec3{0, 0, 1}, Vec3{-1, 0, 0}, Vec3{0, 0, -1}, Vec3{1, 0, 1},
                       Vec3{-2, 0, 1}, Vec3{0.5f, 0, -3}}) {
    const Vec2 stick = GLQPlayerMovement::StickTowards(d);
    const float yaw = GLQPlayerMovement::YawFromStick(stick.x, stick.y);
    const Vec3 facing{std::sin(yaw * kDeg2Rad), 0, std::cos(yaw * kDeg2Rad)};
    EXPECT_NEAR(Vec3::Dot(facing, d.Normalized()), 1, 1e-4f) << d.x << ", " << d.z;
  }
}

TEST(RugbyResult, VictoryOnlyOnAHigherBlueScore) {
  const struct {
    int blue, red;
    bool victory;
    const char* first;
    int redPlace;
  } cases[] = {
      {1, 0, true, "Blue", 2},
      {0, 0, false, "Blue", 1},  // a draw is a defeat, and both share the first place
      {3, 3, false, "Blue", 1},
      {2, 5, false, "Red", 1},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(LevelCompletet::Victory(c.blue, c.red), c.victory) << c.blue << ":" << c.red;
    const std::vector<ResultEntry> outcome = LevelCompletet::Outcome(c.blue, c.red);
    ASSERT_EQ(outcome.size(), 2u);
    EXPECT_EQ(outcome[0].name, c.first);
    const ResultEntry& red = outcome[0].name == "Red" ? outcome[0] : outcome[1];
    const ResultEntry& blue = outcome[0].name == "Blue" ? outcome[0] : outcome[1];
    EXPECT_EQ(red.place, c.redPlace);
    EXPECT_EQ(*blue.score, c.blue);
    EXPECT_EQ(*red.score, c.red);
  }
}

}  // namespace
}  // namespace sg
