/*
 * Switches the match's screens and places the effects of the result screen. Start shows the menu
 * and records how far the camera stands from Center. Once the game manager's gameOver is set, each
 * Update selects the result panel again, and ActivatingPanels uses the recorded offset to keep
 * both effects in place before a camera that may have moved. The button handlers are registered by
 * name and either load the hub scene or ask the host for a video.
 */
#include "games/rugby/canvas_script.h"

#include "games/rugby/glq_game_manager.h"
#include "games/rugby/rugby_keys.h"
#include "platform/core/game_object.h"
#include "platform/graphics/camera.h"
#include "platform/scene/scene_manager.h"
#include "shell/global_value.h"
#include "shell/scene_names.h"
#include "shell/service.h"

namespace sg {

namespace {
void Show(const Ref<GameObject>& object, bool shown) {
  if (object)
    object->SetActive(shown);
}
}  // namespace

CanvasScript::CanvasScript() {
  Expose("OnVideoRewardBtnClick", [this] { OnVideoRewardBtnClick(); });
  Expose("OnBackBtnClick", [this] { OnBackBtnClick(); });
}

void CanvasScript::Awake() {
  instance = this;
}

void CanvasScript::Start() {
  gmScript = GLQGameManager::instance;
  // Camera minus effect, so the result screen can rebuild the same view: a camera at x = 4 with
  // Center at x = 1 gives 3, and a camera later at x = 20 puts the effects at x = 17.
  if (Camera* camera = Camera::main(); camera != nullptr && Center)
    offset = camera->transform().position() - Center->transform().position();
  ActivatingPanels(kMenuPanel);
}

void CanvasScript::Update() {
  // The host's answer about videos may come after the scene started.
  const bool videos = GlobalValue::VideoAppear() == 1;
  Show(videoReward, videos);
  Show(videoReward2, videos);
  if (gmScript && gmScript->gameOver)
    ActivatingPanels(kResultPanel);
}

bool CanvasScript::panelShown(int p) const {
  return p >= 0 && size_t(p) < panels.size() && panels[size_t(p)] &&
         panels[size_t(p)]->activeSelf();
}

void CanvasScript::ActivatingPanels(int p) {
  // An index outside the list hides every panel, since no i matches it.
  for (size_t i = 0; i < panels.size(); ++i)
    Show(panels[i], int(i) == p);
  if (p != kResultPanel)
    return;
  if (Camera* camera = Camera::main()) {
    const Vec3 at = camera->transform().position() - offset;
    if (Center)
      Center->transform().SetPosition(at);
    if (CenterTwo)
      CenterTwo->transform().SetPosition(at);
  }
  Show(Center, true);
  // Shown 2.3 s after the match ended, once: not a new wait every frame.
  if (!secondEffectStarted_) {
    secondEffectStarted_ = true;
    StartCoroutine(ShowSecondEffect());
  }
}

Routine CanvasScript::ShowSecondEffect() {
  co_await WaitForSeconds{kSecondEffectDelay};
  Show(CenterTwo, true);
}

void CanvasScript::OnVideoRewardBtnClick() {
  // A service set on this component wins over the shared instance; with neither, the press does
  // nothing.
  if (Service* bridge = service ? service.get() : Service::instance.get())
    bridge->CallVideo(rugby_keys::kVideoRequest);
}

void CanvasScript::OnBackBtnClick() {
  SceneManager::LoadScene(scenes::kHub1);
}

}  // namespace sg
