/*
 * Connects the race to the shell: it lists the scenes with the functions that build them, and
 * registers callbacks for rewards and for the back key. The callbacks look up their target when
 * they run, so registration needs no loaded level.
 */
#include "games/human_race/human_race_game.h"

#include <string>

#include "games/human_race/character_movement.h"
#include "games/human_race/color_unlock.h"
#include "games/human_race/human_race_tags.h"
#include "games/human_race/scenes/human_scenes.h"
#include "games/human_race/ui_manager.h"
#include "platform/core/game_object.h"
#include "shell/routing.h"
#include "shell/scene_names.h"
#include "shell/service.h"

namespace sg {

namespace {

// The speed boost goes to the runner tagged "Player", never to whatever object happens to carry
// the player's typed name.
void GrantSpeedBoost() {
  // Tagged objects without a CharacterMovement are passed over, and the return after the first
  // match keeps one reward from boosting several runners.
  for (GameObject* candidate : GameObject::FindGameObjectsWithTag(human_race_tags::kPlayer)) {
    if (auto* runner = candidate->GetComponent<CharacterMovement>()) {
      runner->SpeedBtn();
      return;
    }
  }
}

}  // namespace

std::vector<SceneDefinition> HumanRaceScenes() {
  std::vector<SceneDefinition> list;
  list.push_back({std::string(scenes::kHumanMenu), BuildHumanMenuScene});
  for (int level = 1; level <= kHumanLevelCount; ++level) {
    // The level is captured by value because the builder can run after this loop has ended, when a
    // reference to the counter would dangle.
    list.push_back({std::string(scenes::kHumanLevelPrefix) + std::to_string(level),
                    [level] { BuildHumanLevelScene(level); }});
  }
  return list;
}

void RegisterHumanRace() {
  Service::RegisterReward(2, [] { ColorUnlock::Grant(); });
  Service::RegisterReward(3, GrantSpeedBoost);
  BackRouting::queries().humanGameOverVisible = [] {
    // The instance is read on each query, and the answer is false while there is none.
    return UI_Manager::instance && UI_Manager::instance->gameOverVisible();
  };
}

}  // namespace sg
