/*
 * Ends a match once, from whichever end screen notices its end first. Update waits for
 * KillEvent::isend or for an expired clock, and Act then fills the ranking, requests the advert,
 * spends the bonus, freezes game time and writes the result line. The static acted_ is shared by
 * both screens, so ResetMatch must run before a new match or no screen would act again.
 */
#include "games/fans/winner.h"

#include <string>

#include "games/fans/control_script.h"
#include "games/fans/fans_keys.h"
#include "games/fans/fs_global.h"
#include "games/fans/kill_event.h"
#include "games/fans/time_behaviour.h"
#include "platform/core/game_object.h"
#include "platform/prefs/pref_store.h"
#include "platform/time/time.h"
#include "platform/ui/text.h"
#include "shell/scene_names.h"
#include "shell/service.h"

namespace sg {

bool Winner::isgameover = false;

void Winner::ResetMatch() {
  acted_ = false;
  isgameover = false;
}

void Winner::Start() {
  if (rank)
    rank->SetActive(isW);
  if (outtext)
    outtext->SetActive(!isW);
}

void Winner::Update() {
  // The clock has to be at zero as well, since gamestart alone can be false without a finished
  // match. The end state persists after the match, so done stops this screen from seeing it as new
  // on every frame.
  const bool timeUp = !FSGlobal::gamestart && TimeBehaviour::timer == 0 && !done;
  if (!KillEvent::isend && !timeUp)
    return;
  // The other screen has already acted, so this one only consumes the kill event; left set, it
  // would still be pending after ResetMatch.
  if (acted_) {
    KillEvent::isend = false;
    return;
  }
  Act();
}

void Winner::Act() {
  acted_ = true;
  done = true;
  if (!isupdatetext)
    FillRanking();
  KillEvent::isend = false;
  // A service set on the screen takes precedence over the global instance.
  if (Service* bridge = service ? service.get() : Service::instance.get())
    bridge->CallShowAds();
  PlayerPrefs::SetInt(fans_keys::kBonus, 0);
  isgameover = true;
  Time::SetTimeScale(0);
  WriteResultLine(scenes::kFans, Outcome());
}

void Winner::FillRanking() {
  // Set before the early return, so the eliminated screen is marked as handled too although it
  // shows no ranking.
  isupdatetext = true;
  if (!isW || FSGlobal::instance == nullptr)
    return;
  // The live ranking sorts once a second; the final one must not be a second old.
  FSGlobal::instance->SortPlayers();
  const std::vector<Ref<GameObject>>& players = FSGlobal::instance->OurPlayers;
  const int n = int(players.size());
  for (size_t j = 0; j < paiming.size() && int(j) < n; ++j) {
    // The sorted list holds the leader last, so rows read it backwards: with 6 players, row 0
    // takes index 5 and row 5 takes index 0.
    const Ref<GameObject>& character = players[size_t(n - 1 - int(j))];
    Text* name = paiming[j].get();
    Text* count = j < taotai.size() ? taotai[j].get() : nullptr;
    if (FSGlobal::IsEaten(character)) {
      if (name)
        name->text = kEatenRow;
      if (count)
        count->text.clear();
      continue;
    }
    if (name)
      name->text = FSGlobal::ShownName(*character);
    if (count)
      count->text = std::to_string(character->GetComponent<ControlScript>()->NextSlot);
  }
}

std::vector<ResultEntry> Winner::Outcome() {
  std::vector<ResultEntry> entries;
  if (FSGlobal::instance == nullptr)
    return entries;
  // Sorted here as well, because the eliminated screen reaches this point without FillRanking
  // having sorted.
  FSGlobal::instance->SortPlayers();
  const std::vector<Ref<GameObject>>& players = FSGlobal::instance->OurPlayers;
  int survivors = 0;
  for (auto it = players.rbegin(); it != players.rend(); ++it) {
    if (FSGlobal::IsEaten(*it))
      continue;
    const int fans = (*it)->GetComponent<ControlScript>()->NextSlot;
    // Counts of 9, 9 and 4 give places 1, 1 and 3, because survivors counts characters, not
    // distinct scores.
    ResultEntry entry;
    entry.name = FSGlobal::ShownName(**it);
    entry.score = fans;
    // Equal counts share a place.
    entry.place =
        entries.empty() || entries.back().score != fans ? survivors + 1 : entries.back().place;
    entries.push_back(entry);
    ++survivors;
  }
  // Eaten characters all share the place after the last survivor, 4 when three survive. Their
  // names come from the entrant record, so the eaten character itself is not read for one.
  for (const FSGlobal::Entrant& entrant : FSGlobal::instance->entrants()) {
    if (!FSGlobal::IsEaten(entrant.character))
      continue;
    ResultEntry entry;
    entry.name = entrant.name;
    entry.place = survivors + 1;
    entry.score = 0;
    entries.push_back(entry);
  }
  return entries;
}

}  // namespace sg
