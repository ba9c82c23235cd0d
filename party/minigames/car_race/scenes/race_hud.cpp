/*
 * Creates the race's on-screen texts: a lap counter and a place label in a player's corner, and a
 * title band with the clock. They get their starting text and style here and are returned so that
 * other components can update them.
 */
#include "party/minigames/car_race/scenes/race_hud.h"

#include "common/theme.h"
#include "common/ui_kit.h"
#include "party/framework/party_slots.h"
#include "party/framework/scenes/party_ui.h"
#include "party/framework/scenes/player_corner.h"

namespace sg::race_scene {

Text* AddLapsLabel(const PlayerCorner& corner, int slot) {
  // `inward.x` sets the side: 1 puts the centre at 190, -1 at -190. The 3 in the text is written
  // out and has to agree with RaceParticipant::kLapsToWin.
  Text* laps =
      ui::MakeText(corner.root, "LapsText", ui::Box::Centre({corner.inward.x * 190, 18}, {180, 80}),
                   "0/3", 64, theme::kPaper);
  laps->bold = true;
  laps->outlineColor = PartySlots::Colour(slot);
  return laps;
}

Text* AddPlaceLabel(const PlayerCorner& corner, int slot) {
  // Starts empty, as there is no place to show until RacePlaces writes one; the same x as the lap
  // counter puts it underneath.
  Text* place = ui::MakeText(corner.root, "PlaceText",
                             ui::Box::Centre({corner.inward.x * 190, -42}, {180, 50}), "", 40,
                             PartySlots::Colour(slot));
  place->bold = true;
  place->outlineColor = theme::kInk;
  return place;
}

RaceTitle BuildRaceTitle(GameObject* canvas, const std::string& title, bool elimination) {
  const std::string mode = elimination ? "淘汰赛 · Elimination" : "三圈 · 3 laps";
  GameObject* band =
      ui::MakeRect(canvas, "RaceTitle", ui::Box::At({0.5f, 1}, {0, -60}, {760, 110}));
  Text* label = party_ui::Label(band, "Title", ui::Box::Centre({0, 25}, {760, 50}),
                                title + "  ·  " + mode, title + " · " + mode, 32, theme::kPaper);
  label->outlineColor = theme::kInk;
  // The starting text is what RacePlaces::ClockString gives for 0 seconds, so the first update
  // does not change its look.
  Text* clock = ui::MakeText(band, "RaceClock", ui::Box::Centre({0, -27}, {240, 54}), "0:00.0", 44,
                             theme::kPaper);
  clock->bold = true;
  clock->outlineColor = theme::kInk;
  return {band, clock};
}

}  // namespace sg::race_scene
