/*
 * Copies the manager's live ranking and the timer's text into the panel's labels on each physics
 * step of a started match. FillLines is static and takes the labels as an argument, so the ranking
 * strip can share it with places switched off.
 */
#include "games/crowd/in_game.h"

#include "games/crowd/crowd_manager.h"
#include "games/crowd/game_timer.h"
#include "platform/ui/text.h"

namespace sg {

std::string InGame::Line(int place, const GroupData& group) {
  std::string line = place > 0 ? "#" + std::to_string(place) + " " : std::string();
  return line + group.LeaderName + "  " + std::to_string(group.GroupCount);
}

void InGame::FillLines(const std::vector<GroupRef>& sorted, Text* const lines[3], bool places) {
  const size_t alive = sorted.size();
  for (size_t i = 0; i < 3; ++i) {
    // With two groups alive, i = 2 fails here before sorted[2] is read; with one, nothing is
    // written and the old texts stay.
    const bool shown = alive >= 2 && (i < 2 || alive >= 3);
    if (!shown || lines[i] == nullptr || !sorted[i])
      continue;
    lines[i]->text = Line(places ? int(i) + 1 : 0, *sorted[i]);
    lines[i]->color = sorted[i]->groupColor;
  }
}

void InGame::FixedUpdate() {
  if (!CrowdManager::matchStarted || !CrowdManager::instance)
    return;
  const std::vector<GroupRef>& sorted = CrowdManager::instance->sortedLiveGroups;
  if (sorted.empty())
    return;
  Text* const lines[3] = {player1.get(), player2.get(), player3.get()};
  FillLines(sorted, lines, true);
  if (killNumTxt && sorted[0])
    killNumTxt->text = std::to_string(sorted[0]->KillCount);
  if (timeTxt && timer && timer->timeText)
    timeTxt->text = timer->timeText->text;
}

}  // namespace sg
