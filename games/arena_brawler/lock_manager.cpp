/*
 * Keeps the character locks in preferences and mirrors them on the menu models. Awake reads the
 * keys into a table, and Start copies the values to the models whose object names match. Each
 * DisableChar then shows or hides its figure every frame, and the chosen one also sets the shared
 * lock panel.
 */
#include "games/arena_brawler/lock_manager.h"

#include "games/arena_brawler/arena_keys.h"
#include "games/arena_brawler/characters/character_looks.h"
#include "platform/core/game_object.h"
#include "platform/prefs/pref_store.h"

namespace sg {

Ref<GameObject> LockManager::WLockPanel;

int LockManager::LockValue(int n) {
  // With nothing stored, character 1 reads 0 and is free, while 2 to 6 read 1 and are locked.
  return PlayerPrefs::GetInt(std::to_string(n), n == 1 ? 0 : 1);
}

void LockManager::GrantUnlock() {
  const std::string n = std::to_string(PlayerPrefs::GetInt(arena_keys::kCurrentChar, 0));
  // The model's object name and the preference key are the same string, such as "3". If no such
  // model is found, the key is still written.
  if (GameObject* model = GameObject::Find(n)) {
    if (auto* lock = model->GetComponent<PlayerLock>())
      lock->isLock = false;
  }
  PlayerPrefs::SetInt(n, 0);
}

void LockManager::Awake() {
  for (int n = 1; n <= arena_characters::kCharacterCount; ++n)
    playisLockDic[std::to_string(n)] = LockValue(n);
  WLockPanel = Llock;
}

void LockManager::Start() {
  if (!playGroup)
    return;
  for (Transform* child : playGroup->transform().children()) {
    auto* lock = child->gameObject().GetComponent<PlayerLock>();
    const auto value = playisLockDic.find(child->gameObject().name());
    // A model without a lock component, or with a name outside the table, is left as it was.
    if (lock != nullptr && value != playisLockDic.end())
      lock->isLock = value->second > 0;
  }
}

void DisableChar::Update() {
  Transform* model = transform().parent();
  if (model == nullptr)
    return;
  const bool chosen = model->gameObject().name() ==
                      std::to_string(PlayerPrefs::GetInt(arena_keys::kCurrentChar, 1));
  if (mesh && mesh->activeSelf() != chosen)
    mesh->SetActive(chosen);
  // The panel is shared by all the models, so one that is not chosen must stop here or it would
  // overwrite the state set by the chosen one.
  if (!chosen)
    return;
  const auto* lock = model->gameObject().GetComponent<PlayerLock>();
  // A model without a lock component counts as unlocked.
  const bool locked = lock != nullptr && lock->isLock;
  GameObject* panel = LockManager::WLockPanel.get();
  if (panel == nullptr)
    return;
  panel->SetActive(locked);
  if (auto* buttons = panel->GetComponent<WLock>()) {
    if (buttons->startButton)
      buttons->startButton->SetActive(!locked);
    if (buttons->videoReward)
      buttons->videoReward->SetActive(locked);
  }
}

}  // namespace sg
