/*
 * Rewrites the labels every frame from the picker's count and scene names, so picks and clears
 * show without any notification.
 */
#include "party/framework/tournament/picked_series_row.h"

#include <string>

#include "party/framework/tournament/party_mini_games.h"
#include "party/framework/tournament/tournament_picker.h"
#include "platform/prefs/pref_store.h"
#include "platform/ui/text.h"

namespace sg {

void PickedSeriesRow::Update() {
  if (!picker)
    return;
  const bool english = PlayerPrefs::GetString("Language") == "English";
  for (int i = 0; i < int(labels.size()); ++i) {
    if (!labels[i])
      continue;
    const std::string number = std::to_string(i + 1);
    // The capacity test keeps labels beyond the series from reading Levelname, even if the count
    // were higher.
    const bool picked = i < picker->GameCount && i < picker->capacity();
    labels[i]->text =
        picked ? number + "  " + PartyMiniGames::Title(picker->Levelname[i], english) : number;
  }
}

}  // namespace sg
