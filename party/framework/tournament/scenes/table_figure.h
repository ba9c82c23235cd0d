#pragma once

#include "common/ui_kit.h"

namespace sg {
class Animator;
}

namespace sg::tournament_scene {

// A party figure made of UI shapes in a colour: head, body, arms and a face that smiles or frowns.
// The object carries the Animator the tables play clips on and the FigureMotion that shows them.
struct TableFigure {
  GameObject* root;
  Animator* animator;
};

TableFigure BuildFigure(GameObject* parent, const std::string& name, const ui::Box& box,
                        Color colour);

}  // namespace sg::tournament_scene
