#pragma once

#include "platform/render/draw_list.h"

namespace sg {

// Appends every enabled renderer of the active scene, in scene order: mesh renderers (material
// colour and alpha, unlit, emission), sprite renderers (sorting, flips, tint), line renderers,
// trails and particle systems. Each item carries its object's layer for the cameras' culling
// masks. Animated figures are drawn as their animators posed them in the simulation.
void AppendWorldItems(DrawList& list);

}  // namespace sg
