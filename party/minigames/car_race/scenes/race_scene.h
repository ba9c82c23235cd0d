#pragma once

#include <vector>

#include "platform/scene/scene_manager.h"

namespace sg {

struct TrackData;

// Builds a race scene for `track`: "Main Camera" (host bridge, ads, the match and the
// RaceGameController, an orthographic view of the whole track), the track, four human cars and
// three bot cars (inactive until the match enables them), the players' corners, the start banner,
// the result screen with the options panel, and the music.
void BuildRaceScene(const TrackData& track);
// "RaceMap1" to "RaceMap6", for the build list.
std::vector<SceneDefinition> RaceScenes();

}  // namespace sg
