#pragma once

#include <string>

#include "common/ui_kit.h"
#include "shell/settings/in_text_language.h"

namespace sg::arena_scene {

// A text in the game's outlined style.
Text* Label(GameObject* parent, std::string name, const ui::Box& box, std::string text, float size,
            Color colour);

}  // namespace sg::arena_scene
