/*
 * Reads the stored set-up again on each Update and repaints the chips and the summary from it, so
 * a new choice shows without a notification.
 */
#include "party/framework/player_count_marks.h"

#include <string>

#include "party/framework/party_keys.h"
#include "party/framework/party_slots.h"
#include "platform/prefs/pref_store.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"

namespace sg {

void PlayerCountMarks::Update() {
  const int humans = PlayerPrefs::GetInt(party_keys::kPlayerNumers, 1);
  for (int i = 0; i < 4; ++i) {
    if (chips[i])
      chips[i]->color = i + 1 == humans ? selected : idle;
  }
  if (!summary)
    return;
  const SlotTable table = SlotTable::For(humans, PlayerPrefs::GetInt(party_keys::kNeedBot, 0));
  // SlotTable::For seats one human when the stored count is outside 1 to 4, so the same fallback
  // is subtracted here. Two humans with bots asked for give 4 - 2 = 2.
  const int bots = table.participantCount() - (humans >= 1 && humans <= 4 ? humans : 1);
  const bool english = PlayerPrefs::GetString("Language") == "English";
  std::string text = english ? std::to_string(humans) + (humans == 1 ? " player" : " players")
                             : std::to_string(humans) + " 名玩家";
  if (bots > 0)
    text +=
        english ? " + " + std::to_string(bots) + " bots" : " + " + std::to_string(bots) + " 个电脑";
  summary->text = text;
}

}  // namespace sg
