#pragma once

#include "platform/render/draw_list.h"

namespace sg {

class AnimatorMotion;

// Appends every enabled renderer of the active scene, in scene order: mesh renderers (material
// colour and alpha, unlit, emission), sprite renderers (sorting, flips, tint), line renderers,
// trails and particle systems. Each item carries its object's layer for the cameras' culling
// masks. Figures under an Animator are drawn with its procedural motion at game time `time`.
void AppendWorldItems(DrawList& list, AnimatorMotion& motion, double time);

}  // namespace sg
