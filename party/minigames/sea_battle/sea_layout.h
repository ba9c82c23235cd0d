#pragma once

#include <array>
#include <vector>

#include "platform/math/vec.h"

namespace sg {

// Where everything of the sea battle lies, in world units seen from above (x right, y up).
struct SeaCannonPlace {
  Vec2 at;
  float seaward = 90;  // degrees: the way towards the sea (up for the lower shore)
};

struct SeaLayout {
  std::array<SeaCannonPlace, 4> cannons;  // red, blue, green, yellow
  float shoreY = 4.8f;                    // the shores run along y < -shoreY and y > shoreY
  // Two launchers, one at each end of the lane, each with its route to the far end: ships sail
  // both ways, so no side of the sea sees them first.
  std::array<Vec2, 2> launchers;
  std::array<std::vector<Vec2>, 2> routes;  // waypoints after each launcher
  float finishX = 13;                       // a "Finish" trigger at each end, at ±finishX
  float seaHalfWidth = 11;        // the basin, left to right; sand beyond, but for the channels
  float channelHalfWidth = 1.3f;  // where the ships come and go at both ends
  // Ships.
  // The route follower pushes with 5 while a ship is at 3 or slower; the water's drag holds it
  // to about 2, so a ball meets the ship it was aimed at.
  Vec2 hullSize{1.9f, 0.66f};
  float shipMass = 1;
  float shipDrag = 2.5f;
  float shipLaunchMin = 2, shipLaunchMax = 2.5f;  // each of a launcher's two waits
  // Cannonballs: launched at `ballImpulse` / `ballMass` = 25, slowed by `ballDrag`, sinking at
  // 3.5: about 7 units of flight, 5 of them in a third of a second.
  float ballRadius = 0.18f;
  float ballMass = 0.2f;
  float ballImpulse = 5;
  float ballDrag = 3;
  float sensorRadius = 8.5f;  // how far a bot cannon looks for ships
};

// The sea: cannons on both shores at x = ±5.5, 5.3 from the middle, facing the sea; the ships'
// lane runs across the middle, as far from every cannon as from the others, and ships come
// from both ends.
const SeaLayout& SeaLayoutTable();

}  // namespace sg
