/*
 * Writes the result line of the continue panel and carries out its two buttons. The line is worked
 * out afresh each frame from the stored name, the camera's character count and the state of
 * Global, so it follows the match without being told of changes.
 */
#include "games/arena_brawler/winner_text.h"

#include "games/arena_brawler/arena_keys.h"
#include "games/arena_brawler/back.h"
#include "games/arena_brawler/get_the_name.h"
#include "games/arena_brawler/global.h"
#include "games/arena_brawler/w_camera_follow.h"
#include "platform/prefs/pref_store.h"
#include "platform/scene/scene_manager.h"
#include "platform/ui/text.h"

namespace sg {

WinnerText::WinnerText() {
  Expose("gotomainmenu", [this] { gotomainmenu(); });
  Expose("again", [this] { again(); });
}

std::string WinnerText::Line() {
  const std::string name =
      "[" + PlayerPrefs::GetString(arena_keys::kName, arena_keys::kDefaultName) + "]";
  // Without a camera there is no count, and -1 cannot equal a kill count that starts from zero.
  const int amount = WCameraFollow::instance ? WCameraFollow::instance->PlayersAmount : -1;
  // The win is tested first, so it takes precedence over a match that ended on time. Whatever
  // matches neither test reads as knocked out.
  if (amount == Global::KillsNumber)
    return name + " 赢了比赛 !";
  if (Global::instance && Global::instance->ended() &&
      Global::instance->how() == Global::End::kTimeUp)
    return name + " 时间到 !";
  return name + " 被淘汰了";
}

void WinnerText::Update() {
  if (text)
    text->text = Line();
}

void WinnerText::gotomainmenu() {
  Back::ToMenu();
}

void WinnerText::again() {
  SceneManager::LoadScene(GetTheName::RandomStage());
}

}  // namespace sg
