#pragma once

#include "platform/graphics/animator_controller.h"

namespace sg::human_scene {

// The runner's animator states behind the parameters its body sets: "Idle" (and "Idle2" ..
// "Idle4" by "Random Idle ID" 1..3) until "Start", then "Run"; "Jump" and "Fall" while "Air";
// "WallSlide" while "Slide"; "Dance1" on "Dance", from anywhere.
ControllerPtr RunnerController();

// A high-jump pad: at rest until its "Jump" trigger, then its "Spring" child stretches up and
// settles back.
ControllerPtr PadController();

}  // namespace sg::human_scene
