/*
 * Turns a back press, or a request to go home, into a scene load. OnBackKey compares the active
 * scene's name with the known scenes, asks the game's query where a rule depends on its state, and
 * then loads a menu or a hub. Only the hub scenes themselves pass the press to the host as a
 * request to exit.
 */
#include "shell/routing.h"

#include <string>

#include "platform/core/game_object.h"
#include "platform/scene/scene_manager.h"
#include "shell/global_value.h"
#include "shell/scene_names.h"
#include "shell/service.h"
#include "shell/stand_in.h"

namespace sg {

void Routing::ReturnToHubByLayout(Service* bridge) {
  if (bridge != nullptr)
    bridge->CallUIType();
  switch (GlobalValue::UITpyeAppear()) {
    case 1:
      SceneManager::LoadScene(scenes::kHub1);
      break;
    case 2:
      SceneManager::LoadScene(scenes::kHub2);
      break;
    default:
      break;
  }
}

BackRouting::Queries& BackRouting::queries() {
  static Queries q;
  return q;
}

namespace {
bool Ask(const std::function<bool()>& query) {
  return query ? query() : StandIn::IsActive();
}
}  // namespace

void BackRouting::OnBackKey(Service& bridge) {
  const std::string& scene = SceneManager::activeSceneName();
  const Queries& q = queries();
  // Searching backwards from position 0 makes this a prefix test: "lvl 3" matches, "my lvl" does
  // not.
  if (scene.rfind("lvl", 0) == 0 && Ask(q.humanGameOverVisible)) {
    SceneManager::LoadScene(scenes::kHumanMenu);
  } else if (scene == scenes::kHumanMenu || scene == scenes::kPartyMenu) {
    Routing::ReturnToHubByLayout(&bridge);
  } else if (scene == scenes::kStairs && Ask(q.stairsMainMenuVisible)) {
    SceneManager::LoadScene(scenes::kHub1);
  } else if (scene == scenes::kFans && Ask(q.fansMatchNotStarted)) {
    SceneManager::LoadScene(scenes::kHub1);
  } else if (scene == scenes::kCrowd && Ask(q.crowdMatchNotStarted)) {
    SceneManager::LoadScene(scenes::kHub1);
  } else if (scene == scenes::kArenaMenu) {
    if (GameObject* music = GameObject::Find("AudioManager"))
      Destroy(music);
    SceneManager::LoadScene(scenes::kHub1);
  } else if (scene == scenes::kRugby && Ask(q.rugbyMatchOver)) {
    SceneManager::LoadScene(scenes::kHub1);
  } else if (scene == scenes::kRugby && Ask(q.rugbyFirstPanelVisible)) {
    SceneManager::LoadScene(scenes::kHub1);
  } else if (scene == scenes::kHub1 || scene == scenes::kHub2) {
    bridge.CallGameExit();
  }
}

}  // namespace sg
