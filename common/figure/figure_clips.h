#pragma once

#include <string>
#include <vector>

#include "common/figure/figure_look.h"
#include "platform/graphics/animator_controller.h"

namespace sg::figure {

// The names of the figure's clips. Every silhouette has every one of them.
//   loops: "Idle", "Idle2", "Idle3", "Idle4", "Walk", "Run", "Boost", "Fall", "WallSlide",
//          "Climb", "Aim", "Carry", "Carried", "Dizzy", "Dance1".."Dance5", "Sad1".."Sad3",
//          "Win"
//   once:  "Jump", "DoubleJump", "Shoot", "Lift", "Throw", "Tackle", "KnockDown", "GetUp",
//          "Punch", "KnockOut"
// Events (operations called on the figure's object): "Step" with "left" / "right" when a foot
// lands (Walk, Run, Boost), "Fire" (Shoot, at its start), "Hit" (Punch, arm at full reach),
// "Release" (Throw, hands open), "Landed" (KnockDown, on the ground).
const std::vector<std::string>& ClipNames();

// The clip of that name for the silhouette; null for an unknown name. Built once, shared.
AnimationClipPtr FigureClip(Silhouette silhouette, const std::string& name);

// A controller with one state per clip (state name = clip name) and no transitions: games play
// states by name, or copy it and add their transitions.
ControllerPtr FigureController(Silhouette silhouette);

// Drops the clip sets and controllers built so far (figures already built keep theirs), so that
// the next figure of each silhouette builds them again: for measuring a scene opened in a fresh
// process. Not while another thread builds figures.
void ForgetBuiltClips();

}  // namespace sg::figure
