/*
 * Holds the state of one match and closes it once. Update adds up the time and ends the match at
 * the limit, CountOut keeps the falls in order, and EndMatch writes the result line from Outcome
 * before it turns to the continue panel. The kill count is static and outlives the scene, so Start
 * sets it back to zero.
 */
#include "games/arena_brawler/global.h"

#include <algorithm>
#include <optional>

#include "games/arena_brawler/arena_keys.h"
#include "games/arena_brawler/get_this_name.h"
#include "games/arena_brawler/w_camera_follow.h"
#include "games/arena_brawler/w_character.h"
#include "games/arena_brawler/wxg_player_movement.h"
#include "platform/core/game_object.h"
#include "platform/engine/application.h"
#include "platform/prefs/pref_store.h"
#include "platform/scene/scene_manager.h"
#include "platform/time/time.h"
#include "shell/service.h"

namespace sg {

int Global::KillsNumber = 0;
Ref<Global> Global::instance;

void Global::Awake() {
  instance = this;
}

void Global::OnDestroy() {
  // Another Global may have taken over the reference in its own Awake; clearing it without this
  // test would drop that one.
  if (instance.get() == this)
    instance = nullptr;
}

void Global::Start() {
  KillsNumber = 0;
  Application::SetTargetFrameRate(60);
}

void Global::Update() {
  clock_ += Time::deltaTime();
  if (!ended_ && clock_ >= matchLimit)
    EndMatch(End::kTimeUp);
}

void Global::CountOut(WCharacter& character) {
  fallen_.emplace_back(&character);
}

std::string Global::ShownName(const WCharacter& character) {
  if (character.gameObject().CompareTag(arena_keys::kPlayerTag))
    return PlayerPrefs::GetString(arena_keys::kName, arena_keys::kDefaultName);
  return GetThisName::Of(character.gameObject());
}

std::vector<ResultEntry> Global::Outcome() const {
  std::vector<ResultEntry> entries;
  std::vector<const WCharacter*> standing;
  for (const WCharacter* c : GameObject::FindObjectsOfType<WCharacter>(true)) {
    if (!c->out())
      standing.push_back(c);
  }
  // A cleared arena has one winner, the player; otherwise nobody has won yet.
  std::stable_sort(standing.begin(), standing.end(), [](const WCharacter* a, const WCharacter* b) {
    // Only the player is moved, to the front. Bots compare as equal, and the stable sort keeps
    // them in the order they were found.
    return a->gameObject().CompareTag(arena_keys::kPlayerTag) &&
           !b->gameObject().CompareTag(arena_keys::kPlayerTag);
  });
  int place = 1;
  for (const WCharacter* c : standing) {
    entries.push_back({ShownName(*c), place, c->kills, std::nullopt});
    // In a cleared arena the places count up from the player's 1. After another ending the place
    // stays at 1 for everyone standing.
    if (how_ == End::kCleared)
      ++place;
  }
  // The fallen after them, the last to fall first.
  for (auto it = fallen_.rbegin(); it != fallen_.rend(); ++it) {
    // The place is one more than the entries so far: with two still standing, the last to fall is
    // third. A character whose reference is gone is skipped without leaving a gap in the places.
    if (*it)
      entries.push_back({ShownName(**it), int(entries.size()) + 1, (*it)->kills, std::nullopt});
  }
  return entries;
}

void Global::EndMatch(End how) {
  if (ended_)
    return;
  ended_ = true;
  // Must be set before Outcome runs, which reads it to number those still standing.
  how_ = how;
  WriteResultLine(SceneManager::activeSceneName(), Outcome());
  if (how == End::kCleared)
    return;
  if (WCameraFollow::instance && WCameraFollow::instance->Continuebutton)
    WCameraFollow::instance->Continuebutton->SetActive(true);
  // The continue panel asks for its advertisement once per match.
  const auto players = GameObject::FindObjectsOfType<WXGPlayerMovement>(true);
  // The flag on the player's component stops a second request. With no player found there is no
  // flag to check, and the request still goes out.
  WXGPlayerMovement* player = players.empty() ? nullptr : players.front();
  if (player != nullptr && player->isShowAds)
    return;
  if (player != nullptr)
    player->isShowAds = true;
  if (Service* bridge = Service::instance.get())
    bridge->CallShowAds();
}

}  // namespace sg
