/*
 * Loads the hub scene when the action exposed under the name "Back" runs.
 */
#include "games/fans/lxzz_back.h"

#include "platform/scene/scene_manager.h"
#include "shell/scene_names.h"

namespace sg {

lxzzBack::lxzzBack() {
  Expose("Back", [this] { Back(); });
}

void lxzzBack::Back() {
  SceneManager::LoadScene(scenes::kHub1);
}

}  // namespace sg
