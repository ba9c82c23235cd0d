#include "games/fans/fans_game.h"

#include <string>

#include "games/fans/fs_global.h"
#include "games/fans/scenes/lxzz_scene.h"
#include "games/fans/tap_to_start.h"
#include "platform/core/game_object.h"
#include "shell/routing.h"
#include "shell/scene_names.h"

namespace sg {

std::vector<SceneDefinition> FansScenes() {
  return {{std::string(scenes::kFans), [] { BuildLXZZScene(); }}};
}

void RegisterFans() {
  // The back key leaves only from the start screen: once the match has started (and after it
  // ended) it is ignored, and the end screens' buttons lead on.
  BackRouting::queries().fansMatchNotStarted = [] {
    const auto* start = GameObject::FindObjectOfType<TapToStart>();
    return start != nullptr && !start->done;
  };
}

}  // namespace sg
