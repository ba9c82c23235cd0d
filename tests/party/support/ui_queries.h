#pragma once

#include <string>
#include <vector>

#include "platform/core/game_object.h"
#include "platform/ui/button.h"
#include "platform/ui/rect_transform.h"

namespace sg::testing {

// The first active, interactable button (in scene order) whose object name or bound handler is
// `name`, as the driver's `click` finds it; null when there is none.
Button* FindActiveButton(const std::string& name);
// Presses that button; false when there is none.
bool Press(const std::string& name);
// The first active object of that name under `root` (depth-first), or null.
GameObject* FindUnder(GameObject& root, const std::string& name);

// Layout checks over what is showing: every active button lies inside the screen, and no two
// active buttons with the same parent overlap. Each problem is one line of the result.
std::vector<std::string> LayoutProblems();
bool Overlap(const ScreenRect& a, const ScreenRect& b);
bool Inside(const ScreenRect& inner, const ScreenRect& outer);

}  // namespace sg::testing
