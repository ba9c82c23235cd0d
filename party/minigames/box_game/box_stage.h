#pragma once

#include <array>

#include "platform/math/vec.h"

namespace sg {

// Where everything of the button box stands, in world units (x right, y up; the camera looks at
// the x-y plane). Each colour has a station: the character on its floor, facing the box, with
// its button between itself and the box and its lamp above the button.
struct BoxStation {
  Vec2 feet;           // where the character stands
  float facing = 1;    // +1: punches towards +x, -1: towards -x
  float floorWidth{};  // the floor under character and button
};

struct BoxStage {
  std::array<BoxStation, 4> stations;  // red, blue, green, yellow
  Vec2 boxCentre;
  float boxSize = 3;
  float figureHeight = 2.2f;
  float fistRadius = 0.12f;
  // How far into the punch the fist meets the button: the button's face stands this far short
  // of the fist's furthest reach.
  float buttonDepth = 0.08f;
};

// The stage: red and blue on the lower floors, green and yellow on the upper ones, mirrored
// left and right about the box, so every colour is as far from its button as every other.
const BoxStage& BoxStageTable();

}  // namespace sg
