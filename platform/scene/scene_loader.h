#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/scene/scene_manager.h"

namespace sg {

// What SceneManager asks of whoever runs the frames (the engine): the build list and loads at the
// end of the frame. One loader is current at a time.
class SceneLoader {
 public:
  static SceneLoader& Current();
  static void SetCurrent(SceneLoader* loader);

  virtual const std::vector<SceneDefinition>& buildList() const = 0;
  virtual int BuildIndexOf(std::string_view name) const = 0;  // -1 when absent
  // Out of range: nothing loads (one log line).
  virtual void RequestLoad(int buildIndex) = 0;
  virtual int activeSceneIndex() const = 0;
  virtual const std::string& activeSceneName() const = 0;

 protected:
  ~SceneLoader() = default;
};

}  // namespace sg
