#pragma once

#include <array>
#include <string>
#include <vector>

#include "platform/math/color.h"
#include "platform/math/vec.h"

namespace sg {

// One corner of a track's outline: the centre line runs straight from corner to corner and turns
// round each corner on an arc of `radius` (world units), tangent to both straights.
struct TrackCorner {
  Vec2 at;
  float radius = 2;
};

// How a car's body moves on a track: the drive force is capped at speed 3, so mass and linear drag
// decide how quickly a car gets there and how far it slides in a turn; angular drag settles the
// spin a bump gives it.
struct CarBodyTuning {
  float mass = 0.6f;
  float drag = 2.5f;
  float angularDrag = 6;
};

// Everything that tells one track apart, as scene data. Checkpoints are fractions of the lap
// (0..1), measured from the finish line in the driving direction.
struct TrackData {
  std::string scene;                      // "RaceMap1" ...
  std::string title;                      // shown on the start screen
  std::vector<TrackCorner> corners;       // in driving direction; the finish lies after corner 0
  float width = 2.6f;                     // asphalt between the walls
  float finishAlongFirstStraight = 0.5f;  // where the finish line sits on corner 0's straight
  std::array<float, 3> checkpoints{0.25f, 0.5f, 0.75f};  // "Track1", "Track2", "Track3"
  // Boost pads and horn triggers, each put across the track where the centre line passes
  // closest to the given point.
  std::vector<Vec2> speedPads;  // "SpeedUp"
  std::vector<Vec2> horns;
  // Waypoints lie on the centre line, pulled this far towards the inside of each bend (at most a
  // third of the half width), so the bots take a tidier line.
  float racingLine = 0.3f;
  Color grass = Color::Rgb8(120, 200, 95);
  CarBodyTuning car;
};

}  // namespace sg
