#pragma once

#include <string_view>
#include <vector>

#include "party/minigames/car_race/tracks/track_data.h"

namespace sg {

// The six tracks of the car race, "RaceMap1" to "RaceMap6", in that order.
const std::vector<TrackData>& RaceTracks();
// The track of a scene name, or null.
const TrackData* FindRaceTrack(std::string_view scene);

}  // namespace sg
