/*
 * Switches between the scene's panels and turns button presses into scene loads. Both end-of-match
 * methods request an advert, show their panel, then fill it from the match's static state. Back
 * picks its destination from whichever panel is active.
 */
#include "games/crowd/ui_manager.h"

#include "games/crowd/crowd_manager.h"
#include "games/crowd/follower.h"
#include "games/crowd/killed_by.h"
#include "games/crowd/player_controller.h"
#include "games/crowd/time_out.h"
#include "platform/core/game_object.h"
#include "platform/scene/scene_manager.h"
#include "shell/scene_names.h"
#include "shell/service.h"

namespace sg {

UIManager::UIManager() {
  Expose("Back", [this] { Back(); });
  Expose("Restart", [this] { Restart(); });
}

void UIManager::ShowOnly(const Ref<GameObject>& panel) {
  // A null `panel` equals none of the set ones, so it hides them all.
  for (const Ref<GameObject>& p : {menuPanel, ingamePanel, timeOutPanel, killedByPanel}) {
    if (p)
      p->SetActive(p == panel);
  }
}

bool UIManager::Showing(const Ref<GameObject>& panel) const {
  return panel && panel->activeSelf();
}

void UIManager::Advert() {
  // The assigned service comes first, then one on the main camera; with neither, the advert is
  // skipped and the end panel still shows.
  Service* bridge = service ? service.get() : nullptr;
  if (bridge == nullptr) {
    if (GameObject* camera = GameObject::Find("Main Camera"))
      bridge = camera->GetComponent<Service>();
  }
  if (bridge != nullptr)
    bridge->CallShowAds();
}

void UIManager::TimeOut() {
  Advert();
  ShowOnly(timeOutPanel);
  if (timeOutPanel && CrowdManager::instance) {
    // The sg:: is needed: inside this class plain TimeOut names the method, not the component.
    if (auto* table = timeOutPanel->GetComponent<sg::TimeOut>())
      table->Fill(CrowdManager::instance->getFinalRakings());
  }
}

void UIManager::KilledBy() {
  Advert();
  ShowOnly(killedByPanel);
  if (killedByPanel) {
    if (auto* panel = killedByPanel->GetComponent<sg::KilledBy>())
      panel->Show(PlayerController::killedBy);
  }
}

void UIManager::Restart() {
  // A static survives the scene load, so it has to be zeroed by hand.
  Follower::TotalFollowersCount = 0;
  SceneManager::LoadScene(SceneManager::activeSceneName());
}

void UIManager::Back() {
  if (Showing(menuPanel)) {
    SceneManager::LoadScene(scenes::kHub1);
    return;
  }
  if (Showing(ingamePanel) || Showing(timeOutPanel) || Showing(killedByPanel)) {
    Follower::TotalFollowersCount = 0;
    SceneManager::LoadScene(scenes::kCrowd);
  }
}

}  // namespace sg
