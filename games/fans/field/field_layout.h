#pragma once

#include <string>
#include <vector>

#include "platform/math/color.h"
#include "platform/math/vec.h"

namespace sg::fans_field {

// One character of the match: where it starts, its colour and (for the computer characters)
// its shown name.
struct Entrant {
  std::string object;  // the object's name
  std::string label;   // the shown name (the player's comes from the store)
  Color colour;
  Vec2 start;  // (x, z)
  bool player = false;
};

// The field: a square lawn with a low fence, eight characters on a circle around the middle
// (the player nearest the camera) and fans scattered over the rest.
struct FieldLayout {
  float halfSize = 34;     // the lawn spans -halfSize..halfSize in x and z
  float surface = -3.72f;  // the lawn's height: fans stand on it
  std::vector<Entrant> entrants;
  std::vector<Vec2> fans;  // (x, z) of every fan
};

inline constexpr int kDefaultFans = 320;

// The same field every match; `fanCount` fans (the benchmark asks for other counts).
FieldLayout LXZZField(int fanCount = kDefaultFans);

}  // namespace sg::fans_field
