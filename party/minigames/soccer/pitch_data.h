#pragma once

#include <array>

#include "platform/math/color.h"
#include "platform/math/vec.h"

namespace sg {

// The one pitch, in world units (the centre spot at the origin, red defends the left goal).
// Everything is mirrored about the halfway line, so both sides kick off alike.
struct PitchData {
  float halfLength = 6.0f;  // touchline half length (x)
  float halfWidth = 4.2f;   // goal line half length (y)
  float goalHalfWidth = 1.3f;
  float goalDepth = 0.8f;
  float wall = 0.3f;  // thickness of the boards around the pitch
  float ballRadius = 0.22f;
  float playerRadius = 0.38f;
  float playerSpeed = 4;
  // Kick-off points: [0] red, [1] blue (and the bot), [2] green, [3] yellow, [4] the ball.
  std::array<Vec2, 5> kickOff{{{-2.4f, 0}, {2.4f, 0}, {4.4f, 1.6f}, {-4.4f, -1.6f}, {0, 0}}};
  Color grass = Color::Rgb8(74, 170, 92);
  Color grassStripe = Color::Rgb8(66, 156, 84);
  Color surround = Color::Rgb8(38, 92, 60);
  Color line = Color::Rgb8(245, 248, 240);
  Color board = Color::Rgb8(30, 38, 52);
};

const PitchData& SoccerPitch();

}  // namespace sg
