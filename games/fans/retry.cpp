/*
 * Loads the fans scene when the action exposed as "retryy" runs.
 */
#include "games/fans/retry.h"

#include "platform/scene/scene_manager.h"
#include "shell/scene_names.h"

namespace sg {

retry::retry() {
  Expose("retryy", [this] { retryy(); });
}

void retry::retryy() {
  SceneManager::LoadScene(scenes::kFans);
}

}  // namespace sg
