#pragma once

namespace sg {

class BoxGameController;
struct BoxStage;

namespace box_scene {

// The mystery box in the middle: a golden crate with its five faces (dice pips for 1, 2, 3 and
// 5, and the bomb), all hidden until the box first shows one, and the animator whose
// "MisteryBoxAnimation" makes it jump when someone scores. Fills the controller's `Img` and
// `Anim`.
void BuildMysteryBox(const BoxStage& stage, BoxGameController& controller);

}  // namespace box_scene
}  // namespace sg
