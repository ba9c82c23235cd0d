/*
 * Resets the match state when the scene loads and ranks the characters by fan count. Each Update
 * refreshes the entrants' names, sorts at intervals and, while the match runs, writes the leaders
 * to the HUD. Places can lag until the next sort, but the counts shown are read live.
 */
#include "games/fans/fs_global.h"

#include <algorithm>
#include <string>

#include "games/fans/control_script.h"
#include "games/fans/fans_keys.h"
#include "games/fans/fs_name_postion.h"
#include "games/fans/kill_event.h"
#include "games/fans/winner.h"
#include "platform/core/game_object.h"
#include "platform/ui/text.h"

namespace sg {

bool FSGlobal::gamestart = false;

namespace {
constexpr int kFramesBetweenSorts = 59;

int FansOf(const Ref<GameObject>& character) {
  const auto* control = character ? character->GetComponent<ControlScript>() : nullptr;
  return control != nullptr ? control->NextSlot : 0;
}
}  // namespace

void FSGlobal::Awake() {
  // A new scene starts a new match: nothing of the last one's state survives the load.
  gamestart = false;
  KillEvent::isend = false;
  Winner::ResetMatch();
  instance = this;
}

void FSGlobal::OnDestroy() {
  // An instance destroyed after its successor has awoken must not clear the successor's pointer.
  if (instance == this)
    instance = nullptr;
}

bool FSGlobal::IsEaten(const Ref<GameObject>& character) {
  return !character || character->isDestroyPending() || !character->activeSelf();
}

std::string FSGlobal::ShownName(const GameObject& character) {
  if (Transform* holder = character.transform().Find(fans_keys::kNameHolder)) {
    if (auto* name = holder->gameObject().GetComponent<FSNamePostion>())
      return name->name;
  }
  return character.name();
}

void FSGlobal::SortPlayers() {
  std::stable_sort(OurPlayers.begin(), OurPlayers.end(),
                   [](const Ref<GameObject>& a, const Ref<GameObject>& b) {
                     const bool ea = IsEaten(a), eb = IsEaten(b);
                     if (ea != eb)
                       return ea;
                     // Two eaten characters compare as equal, which keeps the ordering consistent.
                     // Counts 12, eaten, 3 become eaten, 3, 12.
                     return !ea && FansOf(a) < FansOf(b);
                   });
}

void FSGlobal::RefreshNames() {
  // Filled once, before the first sort in Update, so the entrants keep the scene's order while
  // OurPlayers is rearranged.
  if (entrants_.empty()) {
    for (const Ref<GameObject>& character : OurPlayers)
      entrants_.push_back({character, {}});
  }
  for (Entrant& entrant : entrants_) {
    if (entrant.character)
      entrant.name = ShownName(*entrant.character);
  }
}

void FSGlobal::Update() {
  RefreshNames();
  // After a sort, 60 updates raise the count from 0 to 60 and the next one sorts again.
  if (count > kFramesBetweenSorts) {
    SortPlayers();
    count = 0;
  } else {
    ++count;
  }
  if (!gamestart)
    return;
  const Ref<Text>* lines[] = {&FSFirstText, &secondText, &thirdtext};
  const int n = int(OurPlayers.size());
  for (int place = 0; place < 3; ++place) {
    // The leaders are at the end: with five characters the three places read indices 4, 3 and 2.
    const int at = n - 1 - place;
    Text* line = lines[place]->get();
    if (line == nullptr || at < 0 || IsEaten(OurPlayers[size_t(at)]))
      continue;
    const GameObject& character = *OurPlayers[size_t(at)];
    line->text = std::to_string(place + 1) + " - " + ShownName(character) + " (" +
                 std::to_string(FansOf(OurPlayers[size_t(at)])) + ")";
  }
}

}  // namespace sg
