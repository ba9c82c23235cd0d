#pragma once

#include "games/fans/field/field_layout.h"

namespace sg::fans_scene {

// The lawn with its stripes, the low fence round it, trees and flower beds outside it, the sun,
// and the navigation surface the computer characters walk.
void BuildField(const fans_field::FieldLayout& field);

}  // namespace sg::fans_scene
