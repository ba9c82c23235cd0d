/*
 * Runs a race from its delayed start to its result. Start collects the runners and fills in unset
 * references, then a coroutine sets the runners going. A win or a defeat first requests the ad
 * service's interstitials, and ends by showing the game-over panel and asking the host for an ad.
 * A win celebrates for a few seconds in between, while a defeat goes straight to the panel.
 * Displays, camera and services are optional: a missing one skips its step.
 */
#include "games/human_race/hu_man_game_manager.h"

#include <cstdlib>

#include "games/human_race/ad_service.h"
#include "games/human_race/camera_controller.h"
#include "games/human_race/character_movement.h"
#include "games/human_race/host_lookup.h"
#include "games/human_race/human_keys.h"
#include "games/human_race/human_race_tags.h"
#include "games/human_race/place_manager.h"
#include "games/human_race/ui_manager.h"
#include "games/human_race/ui_menu_progress_bar.h"
#include "platform/core/game_object.h"
#include "platform/prefs/pref_store.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"
#include "shell/service.h"

namespace sg {

Ref<HuManGameManager> HuManGameManager::instance;

namespace {
constexpr char kNextMatch[] = "下一场";
constexpr char kRestart[] = "重新开始";

void SetCaption(const char* caption) {
  if (UI_Manager::instance && UI_Manager::instance->NextButtonText)
    UI_Manager::instance->NextButtonText->text = caption;
}

void SetBar(const Ref<UI_MenuProgressBar>& display, float fill) {
  if (display && display->progressBar)
    display->progressBar->fillAmount = fill;
}

void ShowInterstitialOnBothNetworks() {
  if (AdService* ads = AdService::Find())
    ads->ShowInterstitialAll();
}

void AskHostForInterstitial() {
  if (Service* service = MainCameraService())
    service->CallShowAds();
}
}  // namespace

void HuManGameManager::Awake() {
  instance = this;
}

void HuManGameManager::Start() {
  instance = this;
  listOfPlayers.clear();
  for (CharacterMovement* runner : GameObject::FindObjectsOfType<CharacterMovement>())
    listOfPlayers.emplace_back(runner);
  if (!cameraController)
    cameraController = GameObject::FindObjectOfType<CameraController>();
  if (!ui_MenuProgressBar)
    ui_MenuProgressBar = GameObject::FindObjectOfType<UI_MenuProgressBar>();
  if (AdService* ads = AdService::Find())
    ads->InitializeAll();
  StartCoroutine(StartRace());
}

Routine HuManGameManager::StartRace() {
  co_await WaitForSeconds{kStartDelay};
  // The list was filled before the delay, so each reference is checked again here.
  for (const Ref<CharacterMovement>& runner : listOfPlayers) {
    if (runner)
      runner->StartRunning();
  }
}

void HuManGameManager::PlayerWon(CharacterMovement& winner) {
  ShowInterstitialOnBothNetworks();
  StartCoroutine(WinningSequence(&winner));
}

// The winner is taken by value because the coroutine outlives the PlayerWon call; a reference to
// that call's temporary would dangle after the wait.
Routine HuManGameManager::WinningSequence(Ref<CharacterMovement> winner) {
  if (winner) {
    winner->Freze();
    winner->Dance();
    GameObject* players = GameObject::Find("Players");
    if (AIPlayer && players != nullptr) {
      // Both figures reuse the winner's local position under "Players", so they flank it only if
      // the winner shares that parent space. A winner at x 4 gets figures at 5 and 3.
      const Vec3 at = winner->transform().localPosition();
      for (const float side : {1.0f, -1.0f}) {
        GameObject* figure = AIPlayer.Instantiate(players);
        figure->transform().SetLocalPosition(at + Vec3{side, 0, 0});
      }
    }
  }
  if (cameraController)
    cameraController->SetCameraToPlayer();
  if (UI_Manager::instance)
    UI_Manager::instance->Celebrate();
  // Progress is stored before the wait, so it does not depend on the coroutine being resumed. The
  // full bar and the next-match caption are set in Save, so they too appear only when this
  // condition holds.
  if (PlaceManager::instance && PlaceManager::instance->bl) {
    Save();
  }
  if (GameObject* finish = GameObject::FindWithTag(human_race_tags::kFinish);
      finish != nullptr && wonEffect)
    wonEffect.Instantiate(finish->transform().position(), Quat::Identity());
  // The result panel stays back until the celebration has run.
  co_await WaitForSeconds{kCelebrationSeconds};
  if (UI_Manager::instance) {
    UI_Manager::instance->SetResult(true);
    UI_Manager::instance->GameOver();
  }
  AskHostForInterstitial();
}

void HuManGameManager::PlayerLost() {
  ShowInterstitialOnBothNetworks();
  // Nothing is stored on a defeat, so the same level stays next; only the bar and the caption
  // change.
  SetBar(ui_MenuProgressBar, 0);
  SetCaption(kRestart);
  if (cameraController)
    cameraController->SetCameraToPlayer();
  if (UI_Manager::instance) {
    UI_Manager::instance->SetResult(false);
    UI_Manager::instance->GameOver();
  }
  AskHostForInterstitial();
}

void HuManGameManager::Save() {
  // Both stored values are read before any is written. On a first win the defaults 2 and 1 give
  // current level 2, next level 3 and next scene 2.
  const int level = human_keys::NextLevel();
  // The scene wraps while the level number keeps growing: 9 gives 10, and 10 gives 0 and then 1.
  // The absolute value keeps a negative stored number in range too, so -3 becomes 4 and the stored
  // scene is always 1 to 10.
  const int digit = std::abs(human_keys::NextScene() % 10);  // "lvl 10" is followed by "lvl 1"
  PlayerPrefs::SetInt(human_keys::kCurrentLevel, level);
  PlayerPrefs::SetInt(human_keys::kNextLevel, level + 1);
  PlayerPrefs::SetInt(human_keys::kNextScene, digit + 1);
  SetBar(ui_MenuProgressBar, 1);
  SetCaption(kNextMatch);
}

}  // namespace sg
