#pragma once

namespace sg {

class Joystick;
class GameObject;
class SeaBattlePlayer;
struct SeaLayout;

namespace sea_scene {

// The slingshot cannon of `slot` on its shore, built inactive under `parent`: a round base in
// the colour, the fork with its two bands (line drawers), the pouch with the ball lying in it,
// the animator that draws and releases the pouch, the sensor a bot aims with. A human cannon
// (`stick` given) fires along its local y, a bot cannon along its local x.
SeaBattlePlayer* BuildCannon(GameObject& parent, int slot, const SeaLayout& layout,
                             Joystick* stick);

}  // namespace sea_scene
}  // namespace sg
