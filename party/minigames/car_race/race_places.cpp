/*
 * Advances the race clock while the match runs and writes the live places, both as plain text into
 * labels. Each frame the controller's standings, leader first, are turned into a place per colour
 * slot, and each slot's label is filled from that. Once the match is over the clock stands still
 * and the places are no longer touched.
 */
#include "party/minigames/car_race/race_places.h"

#include <cstdio>
#include <string>
#include <vector>

#include "party/framework/party_match.h"
#include "party/framework/party_slots.h"
#include "party/minigames/car_race/race_game_controller.h"
#include "platform/core/game_object.h"
#include "platform/time/time.h"
#include "platform/ui/text.h"
#include "shell/settings/language_choice.h"

namespace sg {

const char* RacePlaces::PlaceName(int place, bool chinese) {
  static const char* const kEnglish[] = {"1st", "2nd", "3rd", "4th"};
  static const char* const kChinese[] = {"第1名", "第2名", "第3名", "第4名"};
  if (place < 1 || place > 4)
    return "";
  return chinese ? kChinese[place - 1] : kEnglish[place - 1];
}

std::string RacePlaces::ClockString(float seconds) {
  // Cut down to whole tenths, not rounded: 75.48 s gives 754, shown as 1:15.4.
  const int tenths = int(seconds * 10);
  char buf[32];
  std::snprintf(buf, sizeof buf, "%d:%02d.%d", tenths / 600, tenths / 10 % 60, tenths % 10);
  return buf;
}

void RacePlaces::Update() {
  if (!race || !race->match)
    return;
  const PartyMatch& match = *race->match;
  if (match.IsStart && !match.IsGameOver)
    RaceTime += Time::deltaTime();
  if (Text* clock = ClockText.get()) {
    // The clock shows tenths: format it only when they change.
    const int tenths = int(RaceTime * 10);
    // The empty check makes the first frame format 0:00.0, as clockTenths_ already starts at 0.
    if (tenths != clockTenths_ || clockString_.empty()) {
      clockTenths_ = tenths;
      clockString_ = ClockString(RaceTime);
    }
    clock->text = clockString_;
  }
  if (match.IsGameOver)
    return;  // the places of the finish stay on screen
  const bool chinese = LanguageChoice::Current() != LanguageChoice::kEnglish;
  // A slot that is not in the standings keeps 0, for which PlaceName gives an empty text, so its
  // label goes blank.
  std::array<int, 4> places{};
  int place = 0;
  thread_local std::vector<GameObject*> standings;
  race->Standings(standings);
  for (const GameObject* car : standings) {
    const int slot = PartySlots::SlotOfName(car->name());
    if (PartySlots::IsValid(slot))
      places[size_t(slot)] = ++place;
  }
  for (size_t slot = 0; slot < PlaceText.size(); ++slot) {
    if (Text* label = PlaceText[slot].get())
      label->text = PlaceName(places[slot], chinese);
  }
}

}  // namespace sg
