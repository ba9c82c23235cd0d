#pragma once

#include <string>
#include <vector>

#include "platform/math/color.h"
#include "platform/math/vec.h"

namespace sg::crowd_city {

struct Building {
  Vec2 centre;  // x, z
  Vec2 size;    // x, z
  float height = 8;
  Color colour;
};

struct GroupEntry {
  std::string name;  // kept when the drawn name is already taken
  Color colour;
};

// The city of "Gameplay": a square grid of blocks between streets, the buildings on the blocks,
// the waypoints along the streets, and the ten groups.
struct CityLayout {
  float halfSize = 0;  // the city's edge, from its centre
  float streetWidth = 0;
  std::vector<Vec2> blocks;  // block centres
  float blockSize = 0;
  std::vector<Building> buildings;
  std::vector<Vec2> waypoints;  // crossings and the middle of every street between them
  Vec2 playerStart;
  std::vector<GroupEntry> groups;  // index 0: the player's (its colour comes from the skin)
  Color fillColour;                // the group whose skin the player took
  Color freeColour;                // people not in any group
};

CityLayout Gameplay();

}  // namespace sg::crowd_city
