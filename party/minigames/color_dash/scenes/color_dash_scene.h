#pragma once

namespace sg {

// The scene "ColorDash": the tiled floor, the box spawner, the four players and the HUD on the
// shared match scene, with the score rules (one minute, the highest score wins).
void BuildColorDashScene();

}  // namespace sg
