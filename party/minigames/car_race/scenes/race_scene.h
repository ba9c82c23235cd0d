#pragma once

namespace sg {

struct TrackData;

// Builds a race scene for `track`: "Main Camera" (host bridge, ads, the match and the
// RaceGameController, an orthographic view of the whole track), the track, four human cars and
// three bot cars (inactive until the match enables them), the players' corners, the start banner,
// the result screen with the options panel, and the music.
void BuildRaceScene(const TrackData& track);

}  // namespace sg
