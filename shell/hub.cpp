/*
 * Drives the loading scene and the hubs. LodingScene asks the bridge for a layout, waits, and
 * loads the hub that matches the stored type; LoadScene turns handlers exposed by name into scene
 * loads. The Party handler first passes a gate built from a stored flag and record element 6, and
 * the lock overlay follows those same two values. The bridge is looked up on "Main Camera", and
 * calls to it are skipped when it isn't found.
 */
#include "shell/hub.h"

#include "platform/core/game_object.h"
#include "platform/log/log.h"
#include "platform/physics3d/physics.h"
#include "platform/present/scene_renderer.h"
#include "platform/scene/scene_manager.h"
#include "platform/screen/screen.h"
#include "platform/tween/tween.h"
#include "shell/global_value.h"
#include "shell/scene_names.h"
#include "shell/scenes/shell_scenes.h"
#include "shell/service.h"

namespace sg {

namespace {
Service* BridgeOnMainCamera() {
  GameObject* camera = GameObject::Find("Main Camera");
  return camera ? camera->GetComponent<Service>() : nullptr;
}

void HubStartUp() {
  // Gravity and orientation are global settings, not part of a scene, so each hub sets them again
  // on entry.
  Physics::SetGravity({0, -9.81f, 0});
  Screen::SetOrientation(ScreenOrientation::kPortrait);
}
}  // namespace

void LodingScene::Start() {
  // Must come before the routine starts, because the routine calls the bridge through `service`.
  service = BridgeOnMainCamera();
  Log::Info("进入loading");
  // The hub's text costs its first frame about a millisecond a glyph: do it during the wait.
  PrefetchGlyphs(HubScreenText());
  StartCoroutine(WaitThenLoadHub());
}

Routine LodingScene::WaitThenLoadHub() {
  if (Service* s = service.get())
    s->CallUIType();
  co_await WaitForSecondsRealtime{3};
  // Read after the wait, so a type stored during those three seconds decides which hub loads. A
  // value other than 1 or 2 loads neither.
  const int type = GlobalValue::UITpyeAppear();
  Log::Info("检测：" + std::to_string(type));
  if (type == 1)
    SceneManager::LoadScene(scenes::kHub1);
  if (type == 2)
    SceneManager::LoadScene(scenes::kHub2);
}

LoadScene::LoadScene() {
  // Handlers are registered under string names, so renaming a method leaves its binding name
  // unchanged.
  Expose("Human", [this] { Human(); });
  Expose("Hero", [this] { Hero(); });
  Expose("Fans", [this] { Fans(); });
  Expose("City", [this] { City(); });
  Expose("Party", [this] { Party(); });
  Expose("Rugby", [this] { Rugby(); });
  Expose("Games", [this] { Games(); });
}

// With the flag at anything but 1, the gate is open whatever the record holds.
bool LoadScene::Gated() const {
  return GlobalValue::CommentAppear() == 1 && GlobalValue::TheRecordNumber[6] != 1;
}

void LoadScene::Start() {
  HubStartUp();
  service = BridgeOnMainCamera();
  if (GameObject* lock = Game5Lock.get())
    lock->SetActive(Gated());
}

// Polls the gate each frame, so the overlay follows a change of the flag or the record without
// being notified.
void LoadScene::Update() {
  if (GameObject* lock = Game5Lock.get())
    lock->SetActive(Gated());
}

void LoadScene::Human() {
  SceneManager::LoadScene(scenes::kHumanMenu);
}
void LoadScene::Hero() {
  SceneManager::LoadScene(scenes::kStairs);
}
void LoadScene::Fans() {
  SceneManager::LoadScene(scenes::kFans);
}
void LoadScene::City() {
  SceneManager::LoadScene(scenes::kCrowd);
}
void LoadScene::Party() {
  IsLock();
}
void LoadScene::Rugby() {
  SceneManager::LoadScene(scenes::kRugby);
}
void LoadScene::Games() {
  SceneManager::LoadScene(scenes::kPartyIntro);
}

// With the flag at 1 and element 6 at 0, a press shows the lock and passes the request to the
// bridge instead of loading a scene. Otherwise the lock is hidden and the arena menu loads.
void LoadScene::IsLock() {
  if (GlobalValue::CommentAppear() == 1 && GlobalValue::TheRecordNumber[6] == 0) {
    if (GameObject* lock = Game5Lock.get())
      lock->SetActive(true);
    if (Service* s = service.get())
      s->CallComment(2);
    return;
  }
  if (GameObject* lock = Game5Lock.get())
    lock->SetActive(false);
  SceneManager::LoadScene(scenes::kArenaMenu);
}

GameMainScene::GameMainScene() {
  Expose("Human", [this] { Human(); });
}
void GameMainScene::Start() {
  HubStartUp();
}
void GameMainScene::Human() {
  SceneManager::LoadScene(scenes::kHumanMenu);
}

void LogoBehaviour::Start() {
  StartCoroutine(Pulse());
}

Routine LogoBehaviour::Pulse() {
  for (;;) {
    Tween::ScaleTo(gameObject(), {0.9f, 0.9f, 0.9f}, 0.3f, true);
    // Waits as long as the tween above lasts, so shrinking ends before growing begins; change both
    // durations together. One full pulse takes 0.5 s.
    co_await WaitForSecondsRealtime{0.3f};
    Tween::ScaleTo(gameObject(), {1, 1, 1}, 0.2f, true);
    co_await WaitForSecondsRealtime{0.2f};
  }
}

}  // namespace sg
