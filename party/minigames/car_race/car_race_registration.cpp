/*
 * Fills in the car race's catalogue row, with one map entry for each track, and registers it.
 */
#include "party/minigames/car_race/car_race_registration.h"

#include "common/theme.h"
#include "party/minigames/car_race/scenes/race_scene.h"
#include "party/minigames/car_race/tracks/race_tracks.h"

namespace sg {

MiniGameInfo CarRaceRow() {
  MiniGameInfo row;
  row.id = MiniGame::kCarRace;
  row.chinese = "赛车";
  row.english = "Car Race";
  row.kind = MatchKind::kFinishingOrder;
  row.table = TableKind::kFourColours;
  row.icon = "RaceGameButton";
  row.color = party_colors::kRed;
  row.tile = "RacingCar";
  row.handler = "RaceGameButton";
  row.mapPanel = 4;
  row.mapButton = "RaceButton";
  for (const TrackData& track : RaceTracks()) {
    // A track's title reads "椭圆赛道 · Oval": both languages, then the English alone.
    const size_t dot = track.title.find(" · ");
    // The separator takes 4 bytes in UTF-8, two of them for the dot: in the title above it starts
    // at byte 12, so the English starts at 16. A title without it is used whole.
    const std::string english =
        dot == std::string::npos ? track.title : track.title.substr(dot + 4);
    // The builder holds a reference to the track, so the list behind RaceTracks must outlive the
    // row.
    row.maps.push_back({track.scene, track.title, english, [&track] { BuildRaceScene(track); }});
  }
  row.built = true;
  row.controlsChinese = "赛车: 摇杆指向哪里, 车就开向哪里";
  row.controlsEnglish = "Car Race: the car drives where the stick points";
  return row;
}

void RegisterCarRace() {
  PartyMiniGames::Register(CarRaceRow());
}

}  // namespace sg
