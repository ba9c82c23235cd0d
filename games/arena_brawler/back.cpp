/*
 * Each button exposes its handler under the same name, OnBackBtnClick, and differs only in where
 * it leads. The music object is looked up by name and destroyed before the next scene is
 * requested.
 */
#include "games/arena_brawler/back.h"

#include "games/arena_brawler/arena_keys.h"
#include "platform/core/game_object.h"
#include "platform/scene/scene_manager.h"
#include "shell/scene_names.h"

namespace sg {

namespace {
void DestroyMusic() {
  if (GameObject* music = GameObject::Find(arena_keys::kAudioManager))
    Destroy(music);
}
}  // namespace

Back::Back() {
  Expose("OnBackBtnClick", [this] { OnBackBtnClick(); });
}

void Back::ToMenu() {
  DestroyMusic();
  SceneManager::LoadScene(scenes::kArenaMenu);
}

WXGBackScene::WXGBackScene() {
  Expose("OnBackBtnClick", [this] { OnBackBtnClick(); });
}

void WXGBackScene::OnBackBtnClick() {
  DestroyMusic();
  SceneManager::LoadScene(scenes::kHub1);
}

}  // namespace sg
