#pragma once

#include <vector>

#include "games/rugby/glq_game_manager.h"

namespace sg::rugby_field {

// The pitch of "InGame": the playing area, the two end zones beyond its ends and the start
// points of both sides. The blue side (the player's) runs towards +x, where its end zone lies.
struct FieldLayout {
  float halfLength = 26;  // the playing area, along x
  float halfWidth = 14;   // across, along z
  float endDepth = 6;     // each end zone, beyond the playing area
  float boardHeight = 0.9f;
  // Blue bots first from the back line, the last two at the rear, where hidden ones come back.
  std::vector<SpawnPoint> blue;
  // Red bots; their last two points are the rear ones where reinforcements enter.
  std::vector<SpawnPoint> red;

  float outerHalfLength() const { return halfLength + endDepth; }
};

FieldLayout InGameField();

}  // namespace sg::rugby_field
