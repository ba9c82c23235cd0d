#pragma once

namespace sg {

// Builds the scene "Sumo": "Main Camera" (host bridge, ads, the match and the
// SumoGameController, an orthographic view of the platform), the water and the platform with its
// ice blocks, four wrestlers (inactive until the match enables them), the players' corners as
// their buttons, the title, the start banner, the result screen and the music.
void BuildSumoScene();

}  // namespace sg
