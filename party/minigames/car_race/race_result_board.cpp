/*
 * Writes the final order into the fixed rows of the result screen, taking the place from the
 * position in the list and the colour from the car's name. Rows beyond the end of the list are
 * hidden, and each part of a row may be left unset.
 */
#include "party/minigames/car_race/race_result_board.h"

#include "party/framework/party_slots.h"
#include "party/minigames/car_race/race_places.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"
#include "shell/settings/language_choice.h"

namespace sg {

void RaceResultBoard::Show(const std::vector<Entry>& order) {
  const bool chinese = LanguageChoice::Current() != LanguageChoice::kEnglish;
  for (size_t i = 0; i < Rows.size(); ++i) {
    Row& row = Rows[i];
    if (!row.root)
      continue;
    row.root->SetActive(i < order.size());
    if (i >= order.size())
      continue;
    const Entry& e = order[i];
    const int slot = PartySlots::SlotOfName(e.car);
    if (!PartySlots::IsValid(slot))
      continue;
    // Places count from 1, the list from 0.
    if (row.place)
      row.place->text = RacePlaces::PlaceName(int(i) + 1, chinese);
    if (row.name) {
      // In Chinese the row shows both colour names, the Chinese one first.
      row.name->text = chinese ? std::string(PartySlots::ChineseColourName(slot)) + " " +
                                     std::string(PartySlots::ColourName(slot))
                               : std::string(PartySlots::ColourName(slot));
    }
    if (row.chip)
      row.chip->color = PartySlots::Colour(slot);
    if (row.detail) {
      const std::string laps = std::to_string(e.laps);
      // `laps` counts completed laps, so a car eliminated with 1 went out in lap 2.
      if (e.out)
        row.detail->text = chinese ? "第" + std::to_string(e.laps + 1) + "圈出局"
                                   : "out in lap " + std::to_string(e.laps + 1);
      else
        row.detail->text = chinese ? laps + " 圈" : laps + (e.laps == 1 ? " lap" : " laps");
    }
  }
}

}  // namespace sg
