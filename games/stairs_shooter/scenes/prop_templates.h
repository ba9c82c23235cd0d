#pragma once

#include <vector>

#include "games/stairs_shooter/props_manager.h"

namespace sg::stairs_scene {

// What may stand on a landing: a potted plant, a crate in the flight's colour, a lamp.
std::vector<stairs::PropTemplate> PropTemplates();

}  // namespace sg::stairs_scene
