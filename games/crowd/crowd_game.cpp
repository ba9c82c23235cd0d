#include "games/crowd/crowd_game.h"

#include <string>

#include "games/crowd/crowd_keys.h"
#include "games/crowd/crowd_manager.h"
#include "games/crowd/scenes/gameplay_scene.h"
#include "shell/routing.h"
#include "shell/scene_names.h"
#include "shell/service.h"

namespace sg {

std::vector<SceneDefinition> CrowdScenes() {
  return {{std::string(scenes::kCrowd), [] { BuildGameplayScene(); }}};
}

void RegisterCrowd() {
  // The back key leaves while the match is not running: from the menu, and after the end.
  BackRouting::queries().crowdMatchNotStarted = [] { return !CrowdManager::matchStarted; };
  // A watched video gives the coming match two more followers.
  Service::RegisterReward(crowd_keys::kBonusVideo, [] {
    if (CrowdManager::instance)
      CrowdManager::instance->playerBonusFollowers += 2;
  });
}

}  // namespace sg
