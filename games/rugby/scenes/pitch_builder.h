#pragma once

#include "games/rugby/field/rugby_field.h"

namespace sg::rugby_scene {

// The sun, the grass with its lines, both end zones (the triggers the tries need), the boards
// around the pitch, the posts and the stands.
void BuildPitch(const rugby_field::FieldLayout& field);

}  // namespace sg::rugby_scene
