#pragma once

#include <map>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "platform/scene/scene_manager.h"

#include "platform/math/color.h"
#include "platform/ui/rect_transform.h"

namespace sg::testing {

// Where a scene's user-interface elements are on the default screen, computed in-process from
// the same scene builder the app runs: every object with a RectTransform by its path
// ("Canvas/Human/Label"), and the colour of those that carry an Image or a Text.
struct SceneLayout {
  std::map<std::string, ScreenRect> rects;
  std::map<std::string, Color> colors;
  std::set<std::string> activeButtons;  // the paths of the buttons shown
  int screenWidth = 0, screenHeight = 0;

  const ScreenRect& Rect(const std::string& path) const { return rects.at(path); }
};
// `width` x `height` (portrait sides; a landscape scene turns them) stands for a window of
// that shape; 0 keeps the default screen.
SceneLayout LayoutOfScene(std::string_view sceneName, int width = 0, int height = 0);
// The same, for a scene of another build list than the app's.
SceneLayout LayoutOfScene(std::vector<SceneDefinition> buildList, std::string_view sceneName,
                          int width = 0, int height = 0);

}  // namespace sg::testing
