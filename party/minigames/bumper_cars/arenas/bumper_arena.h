#pragma once

#include <array>
#include <string>
#include <vector>

#include "platform/math/color.h"
#include "platform/math/vec.h"

namespace sg {

// Where each colour plays: red at the bottom, blue on the right, yellow at the top, green on
// the left, so every side lies next to its player's corner of the screen.
struct BumperSide {
  Vec2 outward;   // from the arena's centre through the side's goal
  float degrees;  // the car's turn: its local x runs along the track, local y into the arena
  bool IsXPos;    // the track runs along x
};

// One arena: a square with a block in each corner, the goal line of every side between the
// blocks and a car track just in front of it. Every side is the same, turned by a quarter.
struct BumperArena {
  std::string scene = "Bumpercar";
  float half = 5.2f;         // half the arena's width, to the goal lines
  float cornerBlock = 1.3f;  // side of the square blocks in the corners
  float wallThickness = 0.4f;
  float trackInset = 0.6f;    // goal line to the track's middle
  Vec2 carSize{1.6f, 0.42f};  // along the track, across it
  float carSpeed = 5;         // human cars (units per second)
  float botSpeed = 5;         // bots draw their speed each step between half this and this
  // Launch speed: slow enough for the bots to see a ball (after its 1.5 s on the spawn layer)
  // before it reaches a goal; every car touch below 5 speeds a ball up by half.
  float ballSpeed = 2.4f;
  float ballRadius = 0.2f;
  float senseRadius = 16;      // a bot sees every ball in the arena
  float launchRadius = 0.45f;  // launch points around the hub
  // Launch directions, degrees from +x: two towards each side, symmetric about its middle.
  std::vector<float> launchDegrees = {22.5f, 67.5f, 112.5f, 157.5f, 202.5f, 247.5f, 292.5f, 337.5f};

  Color grass = Color::Rgb8(64, 74, 110);
  Color floor = Color::Rgb8(236, 232, 222);
  Color floorLines = Color::Rgb8(214, 208, 196);
  Color block = Color::Rgb8(52, 60, 86);
};

// The four sides in colour order (red, blue, green, yellow).
const std::array<BumperSide, 4>& BumperSides();
const BumperArena& BumperArenaData();

}  // namespace sg
