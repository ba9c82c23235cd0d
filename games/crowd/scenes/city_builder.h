#pragma once

#include "games/crowd/city/city_layout.h"

namespace sg::crowd_scene {

// The sun, the ground, streets and pavements, the buildings (solid, see-through when they hide
// the player), the city wall, the trees, the waypoints and the navigation surface.
void BuildCity(const crowd_city::CityLayout& city);

}  // namespace sg::crowd_scene
