#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace sg {

// One entry of the build list: a scene name and the function of ours that builds its objects.
struct SceneDefinition {
  std::string name;
  std::function<void()> build;
};

// Game-facing scene loading. A load takes effect at the end of the frame: the old scene's objects
// are destroyed (except those marked to survive), then the new scene is built and awoken; its
// Start calls come at the next frame. A name or index that is not in the build list loads nothing
// (one log line).
class SceneManager {
 public:
  static void LoadScene(std::string_view name);
  static void LoadScene(int buildIndex);
  static const std::string& activeSceneName();
  static int activeSceneIndex();
  static int sceneCountInBuildSettings();
  static int BuildIndexOf(std::string_view name);  // -1 when absent
};

}  // namespace sg
