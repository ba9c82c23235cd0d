#pragma once

#include <vector>

#include "platform/math/vec.h"

namespace sg::fans_field {

// The formation every character's fans stand in: offsets (x, z) from the character by slot
// number, ring after ring around it, the nearest ring first. It has more slots than a character
// keeps fans (at least 202).
const std::vector<Vec2>& Formation();

// Ring spacing and the first ring's radius: the first ring clears a fully grown character.
inline constexpr float kFirstRing = 1.6f;
inline constexpr float kRingStep = 0.55f;
inline constexpr float kFanSpacing = 0.6f;

}  // namespace sg::fans_field
