#pragma once

#include <string>

#include "common/ui_kit.h"

namespace sg::arena_scene {

// A text in the game's outlined style.
Text* Label(GameObject* parent, std::string name, const ui::Box& box, std::string text, float size,
            Color colour);
// A fixed label shown in the stored language (its Chinese text unless another was chosen).
void Translate(Text* text, std::string english);
void Translate(Button* button, std::string english);

}  // namespace sg::arena_scene
