#pragma once

#include "party/minigames/car_race/tracks/track_data.h"
#include "party/minigames/car_race/tracks/track_path.h"

namespace sg {

class GameObject;

namespace race_scene {

// The look of a track, all flat sprites: asphalt, wall rims, kerbs in the party colours on the
// bends, the chequered finish line, boost pads with arrows, horn posts and trees on the grass.
// Nothing here collides.
void BuildScenery(GameObject* trackRoot, const TrackData& track, const TrackPath& path);

}  // namespace race_scene
}  // namespace sg
