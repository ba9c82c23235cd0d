#pragma once

#include "games/human_race/levels/course.h"

namespace sg::course {

// The frame of the tall levels, three floors above the ground:
//   ground (runs right) -> chimney A at the right -> floor 1 (runs left) -> chimney B at the left,
//   against the divider of the drop shaft -> floor 2 (runs right) -> chimney C at the right ->
//   floor 3 (runs left) -> the drop shaft at the far left, back down to the ground.
// Levels 7 to 10 add their gaps, pads, movers and hurdles to it.
Course Tower(const char* title);

// Heights of the floors' top surfaces, and the pieces the levels change.
inline constexpr float kFloor1 = 7;
inline constexpr float kFloor2 = 14;
inline constexpr float kFloor3 = 21;
inline constexpr Rect kFloor1Block{6, 6, 17.5f, 7};
inline constexpr Rect kFloor2Block{8.5f, 13, 20, 14};
inline constexpr Rect kFloor3Block{6, 20, 17.5f, 21};
inline constexpr Rect kChimneyAWall{16.5f, 2.2f, 17.5f, 6};

// Replaces chimney A by a launch pad at the foot of the right wall, with a zone up at floor 1's
// height that sends the launched runners left onto it.
void PadInsteadOfChimneyA(Course& c);

}  // namespace sg::course
