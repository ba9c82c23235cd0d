/*
 * Clears three labels at the start, then refills them from the manager's live ranking on each
 * frame of a started match, using InGame's line filler without place numbers.
 */
#include "games/crowd/ranking_ui.h"

#include <vector>

#include "games/crowd/crowd_manager.h"
#include "games/crowd/in_game.h"
#include "platform/core/game_object.h"
#include "platform/ui/text.h"

namespace sg {

void rankingUi::Start() {
  for (Text* line : {firstText.get(), secondText.get(), thirdText.get()}) {
    // Lines that FillLines skips would otherwise keep whatever text they began with.
    if (line != nullptr)
      line->text.clear();
  }
}

void rankingUi::Update() {
  if (!CrowdManager::matchStarted)
    return;
  if (dummyPlaybutton)
    dummyPlaybutton->SetActive(false);
  if (!CrowdManager::instance)
    return;
  const std::vector<GroupRef>& sorted = CrowdManager::instance->sortedLiveGroups;
  Text* const lines[3] = {firstText.get(), secondText.get(), thirdText.get()};
  InGame::FillLines(sorted, lines, false);
}

}  // namespace sg
