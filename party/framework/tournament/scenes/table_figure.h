#pragma once

#include "common/ui_kit.h"

namespace sg {
class Animator;
}

namespace sg::tournament_scene {

// The layer the table figures stand on: only their card pictures show it, so the table's main
// camera must leave it out.
inline constexpr int kTableFigureLayer = 30;

// A party figure in a colour: the shared 3D figure, lit, on a stage of its own in the world
// (`index` keeps the stages apart), shown on the card through a CameraView that fills `box`, over
// a soft shadow. `animator` plays the table's clips: "WinDance1".."WinDance5",
// "SadAnimation1".."SadAnimation3", "Winner", and "Idle" until then.
struct TableFigure {
  GameObject* root;  // the UI rectangle
  Animator* animator;
};

TableFigure BuildFigure(GameObject* parent, const std::string& name, const ui::Box& box,
                        Color colour, int index);

}  // namespace sg::tournament_scene
